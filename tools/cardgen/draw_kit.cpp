/*
 * Implements the shared drawing helpers that the month art and the app icon use on a painter
 * already set to 60 x 80 card units. Most helpers wrap their pen, brush and any translate or
 * rotate to a local anchor in save and restore, so the painter is as before on return. Mirror
 * changes the transform on purpose, and FillGradient, GroundBand and Hill only fill. Shapes meant
 * to meet the card edge run past it, and the FacePath clip set by DrawCardFace trims them.
 */
#include "draw_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace hana::cardgen {

// Maps x to kCardW - x (x = 10 lands at 50) and is not undone here, so everything drawn later with
// this painter is flipped. DrawCardFace contains it by wrapping the month art in save and restore.
// Anything drawn before the call keeps its orientation.
void Mirror(QPainter& p) {
    p.translate(kCardW, 0);
    p.scale(-1, 1);
}

void FillGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The upper edge starts at top + wave on the left and ends at top - wave on the right; top 66 and
// wave 2.5 run from 68.5 to 63.5. The sides and bottom sit 2 units outside the card, so only the
// clip shows an edge.
void GroundBand(QPainter& p, qreal top, qreal wave, const QColor& c) {
    QPainterPath path;
    path.moveTo(-2, top + wave);
    path.cubicTo(15, top - wave, 40, top + 2 * wave, kCardW + 2, top - wave);
    path.lineTo(kCardW + 2, kCardH + 2);
    path.lineTo(-2, kCardH + 2);
    path.closeSubpath();
    p.fillPath(path, c);
}

void CloudBand(QPainter& p, qreal y0, qreal y1, const QColor& c, qreal phase) {
    // Two staggered rows of long rounded bars: the flat drawn mist (suyari-gasumi).
    const qreal h = (y1 - y0) * 0.56;
    // Bars take 0.56 of the band's height. For y0 66 and y1 80, h is 7.84, so the top row spans 66
    // to 73.84 and the bottom row 72.16 to 80.
    QPainterPath path;
    for (int row = 0; row < 2; ++row) {
        const qreal y = row == 0 ? y0 : y1 - h;
        for (qreal x = -30 + phase + row * 17; x < kCardW + 4; x += 34) {
            path.addRoundedRect(QRectF(x, y, 28, h), h / 2, h / 2);
        }
    }
    // The filler runs from the middle of the top row to the middle of the bottom row (69.92 to
    // 76.08 in the example above), so the band has no gaps between the bars.
    path.addRect(QRectF(-2, y0 + h * 0.5, kCardW + 4, (y1 - y0) - h));
    // QPainterPath's default odd-even fill would punch holes where bars and filler overlap, and
    // drawPath would stroke every inner edge. Simplified merges them into one outline, so the
    // darker pen traces only the outside.
    path = path.simplified();
    p.save();
    p.setPen(QPen(c.darker(125), 0.6));
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// Both curves reach the peak with control points level with it, so the summit is rounded rather
// than pointed.
void Hill(QPainter& p, qreal peakX, qreal peakY, const QColor& c) {
    QPainterPath path;
    path.moveTo(-2, kCardH + 2);
    path.cubicTo(-2, peakY + 20, peakX - 20, peakY, peakX, peakY);
    path.cubicTo(peakX + 22, peakY, kCardW + 2, peakY + 16, kCardW + 2, kCardH + 2);
    path.closeSubpath();
    p.fillPath(path, c);
}

void Stroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& c) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void Branch(QPainter& p, std::initializer_list<QPointF> pts, qreal width, const QColor& c) {
    // Each segment a little thinner than the one before, as a twig tapers.
    const QPointF* prev = nullptr;
    qreal w = width;
    // For n points there are n - 1 segments, and w drops by step after each. With five points and
    // width 5, step is 0.6875 and the segments are 5, 4.3125, 3.625 and 2.9375 wide. qMax keeps
    // the divisor at 1 for lists of fewer than two points.
    const qreal step = width * 0.55 / qMax<qsizetype>(1, pts.size() - 1);
    for (const QPointF& pt : pts) {
        if (prev) {
            const QPointF mid = (*prev + pt) / 2 + QPointF(0.6, -0.6);
            QPainterPath seg(*prev);
            seg.quadTo(mid, pt);
            Stroke(p, seg, w, c);
            w -= step;
        }
        prev = &pt;
    }
}

void Disc(QPainter& p, QPointF c, qreal r, const QColor& fill, const QColor& edge,
          qreal edgeWidth) {
    p.save();
    p.setBrush(fill);
    // Only an edge colour with nonzero alpha is outlined. The default Qt::transparent has alpha 0,
    // so callers that pass no edge get a plain filled disc.
    p.setPen(edge.alpha() ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    p.drawEllipse(c, r, r);
    p.restore();
}

void Blossom(QPainter& p, QPointF c, qreal r, const QColor& petal, const QColor& edge,
             const QColor& centre, qreal angleDeg, bool notched) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    p.setPen(QPen(edge, r * 0.12));
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(-r * 0.75, -r * 0.35, -r * 0.6, -r * 1.05, -r * 0.15, -r * 1.05);
        // With notched set, the outline dips from the tip corners at 1.05 r in to 0.82 r on the
        // axis, cutting a V-shaped cleft.
        if (notched) leaf.lineTo(0, -r * 0.82);
        leaf.lineTo(r * 0.15, -r * 1.05);
        leaf.cubicTo(r * 0.6, -r * 1.05, r * 0.75, -r * 0.35, 0, 0);
        p.drawPath(leaf);
        p.rotate(72);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(centre);
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.restore();
}

void Leaf(QPainter& p, QPointF base, qreal angleDeg, qreal length, qreal width, const QColor& fill,
          const QColor& vein) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.3, -width * 0.7, length * 0.7, -width * 0.5, length, 0);
    path.cubicTo(length * 0.7, width * 0.5, length * 0.3, width * 0.7, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(vein, qMax<qreal>(0.35, width * 0.08)));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    p.restore();
}

void MapleLeaf(QPainter& p, QPointF c, qreal size, qreal angleDeg, const QColor& fill) {
    // Seven pointed lobes, the middle ones longest, on a short stalk.
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    static const qreal lobe[7] = {0.55, 0.8, 1.0, 1.1, 1.0, 0.8, 0.55};
    QPainterPath path;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // Lobes are 32 degrees apart, centred on straight up (-90). Lobe 3 points up, and with
        // size 10 its tip sits at (0, -11). Notches lie half a step to either side, at 0.42 size.
        const qreal a = qDegreesToRadians(-90.0 + (i - 3) * 32.0);
        const qreal an = qDegreesToRadians(-90.0 + (i - 2.5) * 32.0);
        const QPointF tip(std::cos(a) * size * lobe[i], std::sin(a) * size * lobe[i]);
        const QPointF notch(std::cos(an) * size * 0.42, std::sin(an) * size * 0.42);
        const qreal aPrev = qDegreesToRadians(-90.0 + (i - 3.5) * 32.0);
        const QPointF notchPrev(std::cos(aPrev) * size * 0.42, std::sin(aPrev) * size * 0.42);
        // The outline starts at the stalk point and, for each lobe, goes notch before, tip, notch
        // after. The first and last notches are pushed down by 0.2 size, so the outer lobes sweep
        // towards the stalk.
        if (i == 0) path.moveTo(QPointF(0, size * 0.15));
        path.lineTo(i == 0 ? QPointF(notchPrev.x(), notchPrev.y() + size * 0.2) : notchPrev);
        path.lineTo(tip);
        path.lineTo(i == n - 1 ? QPointF(notch.x(), notch.y() + size * 0.2) : notch);
    }
    path.closeSubpath();
    p.setPen(QPen(fill.darker(150), size * 0.06));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(fill.darker(170), size * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, size * 0.15), QPointF(0, size * 0.55));
    for (int i = 1; i < 6; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + (i - 3) * 32.0);
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a) * size * 0.7, std::sin(a) * size * 0.7));
    }
    p.restore();
}

void Chrysanthemum(QPainter& p, QPointF c, qreal r, const QColor& petal, const QColor& edge) {
    p.save();
    p.translate(c);
    p.setPen(QPen(edge, r * 0.05));
    // The outer ring has 16 petals of length r. The inner ring, drawn on top, has 12 lighter
    // petals at 0.7 r, turned 11 degrees. Each petal spans -len to -0.1 len, which leaves a gap
    // round the centre that the final 0.25 r disc covers.
    for (int ring = 0; ring < 2; ++ring) {
        const qreal len = ring == 0 ? r : r * 0.7;
        const int n = ring == 0 ? 16 : 12;
        p.setBrush(ring == 0 ? petal : petal.lighter(112));
        p.save();
        p.rotate(ring * 11);
        for (int i = 0; i < n; ++i) {
            p.drawRoundedRect(QRectF(-len * 0.13, -len, len * 0.26, len * 0.9), len * 0.12,
                              len * 0.12);
            p.rotate(360.0 / n);
        }
        p.restore();
    }
    p.setBrush(petal.darker(125));
    p.drawEllipse(QPointF(0, 0), r * 0.25, r * 0.25);
    p.restore();
}

void PineTuft(QPainter& p, QPointF c, qreal w, qreal h) {
    QPainterPath dome;
    // Both ends sit at c.y + 0.3 h. The top curve peaks at c.y - 0.45 h, and the underside sags to
    // c.y + 0.45 h, exactly where the needles' root lies.
    dome.moveTo(c.x() - w / 2, c.y() + h * 0.3);
    dome.cubicTo(c.x() - w / 2, c.y() - h * 0.7, c.x() + w / 2, c.y() - h * 0.7, c.x() + w / 2,
                 c.y() + h * 0.3);
    dome.cubicTo(c.x() + w * 0.2, c.y() + h * 0.5, c.x() - w * 0.2, c.y() + h * 0.5, c.x() - w / 2,
                 c.y() + h * 0.3);
    p.fillPath(dome, ink::kDarkLeaf);
    p.save();
    // IntersectClip also keeps the card-face clip, so the needles are trimmed to the dome inside
    // the face. The restore below drops the dome clip again.
    p.setClipPath(dome, Qt::IntersectClip);
    p.setPen(QPen(ink::kLeaf.lighter(130), 0.45));
    // Needles fan out from a point below the dome.
    const QPointF root(c.x(), c.y() + h * 0.45);
    for (int i = 0; i <= 12; ++i) {
        const qreal a = qDegreesToRadians(-160.0 + i * (140.0 / 12));
        p.drawLine(root, root + QPointF(std::cos(a) * h * 1.2, std::sin(a) * h * 1.2));
    }
    p.restore();
}

void Ribbon(QPainter& p, QPointF top, qreal angleDeg, qreal length, RibbonKind kind,
            const QString& text) {
    const qreal w = 11.5;
    QColor fill = kind == RibbonKind::kBlue ? ink::kRibbonBlue : ink::kRed;
    p.save();
    p.translate(top);
    p.rotate(angleDeg);
    const QRectF body(-w / 2, 0, w, length);
    // A slight shadow lifts the ribbon off busy art behind it.
    p.fillRect(body.translated(0.8, 0.8), QColor(0, 0, 0, 70));
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(0.5, fill);
    g.setColorAt(1, fill.darker(125));
    p.fillRect(body, g);
    if (kind == RibbonKind::kWillow) {
        // November's ribbon: black bars across, so it never reads as a plain red one.
        for (qreal y = 5; y < length - 3; y += 9) {
            // Bars start at y 5 and repeat every 9 units while y < length - 3, so a 46-long ribbon
            // gets bars at 5, 14, 23, 32 and 41.
            p.fillRect(QRectF(-w / 2, y, w, 3.2), ink::kBlack);
        }
    }
    p.setPen(QPen(fill.darker(180), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
    // The string the ribbon hangs by.
    p.setPen(QPen(ink::kBlack, 0.7));
    p.drawLine(QPointF(0, 0), QPointF(0, -3.5));
    if (!text.isEmpty()) {
        QFont f(QStringLiteral("IPAPMincho"));
        f.setPixelSize(8);
        f.setWeight(QFont::Black);
        f.setStyleStrategy(QFont::PreferAntialias);
        p.setFont(f);
        p.setPen(ink::kBlack);
        // Each character gets its own cell of equal height from y 2 down; with length 48 and five
        // characters, each cell is 8.8 units tall. Empty text never reaches this division.
        const qreal step = (length - 4) / text.size();
        for (int i = 0; i < text.size(); ++i) {
            p.drawText(QRectF(-w / 2, 2 + i * step, w, step), Qt::AlignCenter, text.mid(i, 1));
        }
    }
    p.restore();
}

void Rain(QPainter& p, const QColor& c, qreal slant, int seed) {
    p.save();
    p.setPen(QPen(c, 0.5));
    // The state depends on the seed alone, and unsigned arithmetic wraps, so the same seed always
    // gives the same drops.
    quint32 s = 2654435761u * static_cast<quint32>(seed + 1);
    for (int i = 0; i < 28; ++i) {
        s = s * 1103515245u + 12345u;
        const qreal x = (s >> 8) % 64 - 2;
        s = s * 1103515245u + 12345u;
        const qreal y = (s >> 8) % 84 - 4;
        p.drawLine(QPointF(x, y), QPointF(x + slant * 7, y + 7));
    }
    p.restore();
}

QPainterPath FacePath() {
    QPainterPath path;
    // The face is inset 1.4 units on every side, with corner radius 2.2. The black fill left
    // outside it forms the card's edge.
    path.addRoundedRect(QRectF(1.4, 1.4, kCardW - 2.8, kCardH - 2.8), 2.2, 2.2);
    return path;
}

}  // namespace hana::cardgen
