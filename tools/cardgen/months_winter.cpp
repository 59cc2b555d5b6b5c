// October to December: maple, willow and paulownia.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {
namespace {

// ---- 10: maple -------------------------------------------------------------------------

const QColor kMapleRed(218, 40, 24);
const QColor kMapleOrange(238, 120, 24);

// The upper branch and its six leaves are always drawn. The lower branch and its five leaves
// appear only when low is true, so the deer card (low false) keeps its lower half free.
void MapleBranch(QPainter& p, bool low) {
    Branch(p, {{-2, 10}, {18, 16}, {34, 12}, {62, 22}}, 2.6, ink::kBark);
    const QPointF top[] = {{6, 14}, {18, 24}, {28, 10}, {38, 22}, {50, 14}, {56, 28}};
    for (int i = 0; i < 6; ++i) {
        // Leaf angles step 17 degrees, from -20 to 65. Leaves 1 and 4 (i % 3 == 1) are orange and
        // the rest red.
        MapleLeaf(p, top[i], 7.5, -20 + i * 17, i % 3 == 1 ? kMapleOrange : kMapleRed);
    }
    if (!low) return;
    // The lower branch enters at the right edge (x 62) and runs out past the left one (x -2).
    Branch(p, {{62, 50}, {44, 54}, {30, 62}, {-2, 60}}, 2.2, ink::kBark);
    const QPointF bottom[] = {{50, 46}, {38, 62}, {24, 54}, {12, 66}, {4, 54}};
    for (int i = 0; i < 5; ++i) {
        // Lower leaves turn 160, 183, 206, 229 and 252 degrees; odd i are orange.
        MapleLeaf(p, bottom[i], 7, 160 + i * 23, i % 2 ? kMapleOrange : kMapleRed);
    }
}

void Deer(QPainter& p) {
    const QColor coat(176, 108, 48);
    const QColor dark(92, 52, 20);
    // save/restore returns the pen and brush changed here to the caller's state.
    p.save();
    // The legs are stroked first with round caps, so the body drawn next covers their tops.
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 60), QPointF(20, 74));
    p.drawLine(QPointF(26, 61), QPointF(27, 74));
    p.drawLine(QPointF(40, 60), QPointF(38, 74));
    p.drawLine(QPointF(44, 59), QPointF(47, 73));
    QPainterPath body;
    body.moveTo(18, 50);
    body.cubicTo(26, 46, 42, 46, 48, 50);
    body.cubicTo(52, 56, 46, 63, 40, 63);
    body.cubicTo(32, 64, 24, 64, 20, 62);
    body.cubicTo(16, 58, 16, 54, 18, 50);
    // Body, neck and head share this pen and brush. The head, drawn last, overlaps the top of the
    // neck.
    p.setPen(QPen(dark, 0.6));
    p.setBrush(coat);
    p.drawPath(body);
    // Neck and head turned back over the shoulder, calling.
    QPainterPath neck;
    neck.moveTo(18, 53);
    neck.cubicTo(14, 46, 14, 40, 18, 34);
    neck.lineTo(23, 36);
    neck.cubicTo(21, 42, 22, 46, 25, 50);
    neck.closeSubpath();
    p.drawPath(neck);
    QPainterPath head;
    head.moveTo(17, 33);
    head.cubicTo(20, 29, 26, 30, 29, 34);
    head.lineTo(30, 37);
    head.cubicTo(26, 38, 21, 38, 17, 36);
    head.closeSubpath();
    p.drawPath(head);
    Disc(p, {29.5, 36}, 0.9, ink::kBlack);
    Disc(p, {22, 33.5}, 0.8, ink::kBlack);
    // Antlers.
    QPainterPath antler;
    // Each moveTo starts a new stroke within the same path, so both beams and their tines come out
    // of one Stroke call at one width.
    antler.moveTo(19, 31);
    antler.cubicTo(16, 24, 12, 22, 10, 18);
    antler.moveTo(15, 25);
    antler.lineTo(18, 20);
    antler.moveTo(12, 21);
    antler.lineTo(11, 16);
    antler.moveTo(21, 31);
    antler.cubicTo(22, 24, 24, 21, 22, 16);
    antler.moveTo(23, 23);
    antler.lineTo(27, 20);
    Stroke(p, antler, 1.0, dark);
    // White dappling on the summer coat.
    for (const QPointF& s : {QPointF(28, 52), QPointF(34, 50), QPointF(40, 53), QPointF(31, 57),
                             QPointF(37, 58), QPointF(44, 55), QPointF(24, 55)})
        Disc(p, s, 0.9, QColor(250, 240, 220));
    Disc(p, {48, 52}, 1.5, QColor(250, 240, 220));
    p.restore();
}

}  // namespace

void DrawMomiji(QPainter& p, int rank) {
    if (rank == 3) Mirror(p);
    // Rank 3 calls Mirror first. Otherwise ranks 2 and 3 draw the same two-branch card.
    if (rank == 0) {
        MapleBranch(p, false);
        // The ground band is drawn before the deer so the deer stands on it. The upper-only branch
        // leaves room below.
        GroundBand(p, 72, 1.5, QColor(190, 160, 100));
        Deer(p);
        return;
    }
    MapleBranch(p, true);
    if (rank == 1) Ribbon(p, {30, 22}, -10, 44, RibbonKind::kBlue);
}

namespace {

// ---- 11: willow ------------------------------------------------------------------------

const QColor kWillowSky(60, 66, 86);
const QColor kWillowLeaf(110, 170, 70);

void WillowStrands(QPainter& p, qreal x0, int count, qreal spacing) {
    for (int i = 0; i < count; ++i) {
        const qreal x = x0 + i * spacing;
        // Each strand starts 6 units left of its x, just above the top edge (y -2). It hangs to y
        // 56, 64 or 72 by i % 3, so neighbouring strands end at different heights.
        QPainterPath strand(QPointF(x - 6, -2));
        strand.cubicTo(QPointF(x + 4, 10), QPointF(x - 2, 40), QPointF(x + 1, 56 + (i % 3) * 8));
        Stroke(p, strand, 0.7, kWillowLeaf.darker(140));
        // t takes 0.15, 0.24 and so on up to 0.96, giving ten leaves per strand. pointAtPercent
        // places them by length along the curve.
        for (qreal t = 0.15; t < 1.0; t += 0.09) {
            const QPointF at = strand.pointAtPercent(t);
            // Each leaf takes 130 or 70 degrees, depending on whether int(t*100) is odd or even.
            Leaf(p, at, 100 + (static_cast<int>(t * 100) % 2 ? 30 : -30), 4, 1.6, kWillowLeaf,
                 kWillowLeaf.darker(150));
        }
    }
}

void Frog(QPainter& p, QPointF c) {
    const QColor skin(70, 150, 60);
    p.save();
    // The frog is drawn in its own frame around c: body ellipse, head ellipse above and to the
    // left, then legs as round-capped strokes in the skin colour.
    p.translate(c);
    p.setPen(QPen(skin.darker(170), 0.5));
    p.setBrush(skin);
    p.drawEllipse(QRectF(-4, -3, 8, 6));
    p.drawEllipse(QRectF(-5, -6, 4, 4));
    p.setPen(QPen(skin, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 1), QPointF(6, 4));
    p.drawLine(QPointF(-3, 2), QPointF(-6, 4));
    p.drawLine(QPointF(-2, -2), QPointF(-5, -9));  // reaching up for the willow
    Disc(p, {-3.5, -4.5}, 0.6, ink::kBlack);
    p.restore();
}

void RainMan(QPainter& p) {
    // 小野道風 in court dress under a tilted umbrella, walking to the right.
    const QColor robe(40, 44, 90);
    const QColor robeLight(230, 200, 80);
    QPainterPath gown;
    gown.moveTo(24, 38);
    gown.cubicTo(20, 48, 16, 60, 14, 72);
    gown.lineTo(40, 72);
    gown.cubicTo(38, 60, 36, 48, 32, 38);
    gown.closeSubpath();
    // The pale gown is filled first and the dark over-robe second, so the over-robe covers the
    // gown down to y 58.
    p.fillPath(gown, robeLight);
    QPainterPath over;
    over.moveTo(24, 38);
    over.cubicTo(18, 46, 18, 54, 20, 58);
    over.lineTo(36, 58);
    over.cubicTo(38, 52, 36, 44, 32, 38);
    over.closeSubpath();
    p.fillPath(over, robe);
    p.setPen(QPen(QColor(240, 240, 240, 160), 0.5));
    // Three faint fold lines sit on the over-robe, 4 units apart and leaning slightly.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(22 + i * 4, 46), QPointF(21 + i * 4, 57));
    Disc(p, {28, 34}, 3.6, QColor(250, 228, 200), QColor(120, 90, 60), 0.4);
    p.fillRect(QRectF(26, 26, 4, 6), ink::kBlack);  // eboshi cap
    // Umbrella: red paper over black ribs, held on a long handle.
    p.setPen(QPen(ink::kBark, 1.0));
    p.drawLine(QPointF(31, 44), QPointF(40, 18));
    p.save();
    p.translate(40, 18);
    // The handle runs up to (40, 18). The frame is then moved to that point and turned 18 degrees,
    // so the canopy tilts about the handle's top.
    p.rotate(18);
    QPainterPath canopy;
    canopy.moveTo(-20, 6);
    canopy.quadTo(0, -14, 20, 6);
    // Two quadratics form the canopy: a high arch over the top and a shallow curve back
    // underneath.
    canopy.quadTo(0, 2, -20, 6);
    p.fillPath(canopy, QColor(196, 60, 40));
    p.setPen(QPen(ink::kBlack, 0.5));
    // Seven ribs fan from just below the apex to x -18.6 through 18.6, each dropping 0.3 further
    // per step outward.
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(0, -4), QPointF(i * 6.2, 4.5 + std::abs(i) * 0.3));
    p.restore();
}

void Stream(QPainter& p, qreal top) {
    p.fillRect(QRectF(0, top, kCardW, kCardH - top), QColor(40, 70, 110));
    p.setPen(QPen(QColor(180, 210, 240), 0.6));
    // Wave lines start 3 below top and repeat every 4 units. Each is a chain of 8-wide arcs rising
    // 1.5, stopping once x reaches kCardW. Stream(p, 70) draws lines at y 73, 77, 81 and on while
    // below kCardH.
    for (qreal y = top + 3; y < kCardH; y += 4) {
        QPainterPath wave(QPointF(0, y));
        for (qreal x = 0; x < kCardW; x += 8)
            wave.quadTo(QPointF(x + 4, y - 1.5), QPointF(x + 8, y));
        p.drawPath(wave);
    }
}

void Swallow(QPainter& p) {
    p.save();
    p.translate(32, 46);
    p.rotate(-25);
    // The outline is written near the origin and placed by a translate, a -25 degree turn and a
    // 1.45 scale.
    p.scale(1.45, 1.45);
    QPainterPath bird;
    bird.moveTo(-12, 0);
    bird.quadTo(-8, -4, -2, -3);
    bird.quadTo(6, -16, 18, -18);  // wing
    bird.quadTo(8, -8, 4, -1);
    bird.lineTo(16, 4);  // forked tail
    bird.lineTo(8, 2);
    bird.lineTo(14, 8);
    bird.lineTo(2, 3);
    bird.quadTo(-6, 4, -12, 0);
    bird.closeSubpath();
    p.fillPath(bird, QColor(16, 16, 30));
    // The dark outline is filled before the pale belly, which sits over its underside. The red
    // disc near the pointed end at x -12 comes last.
    QPainterPath belly;
    belly.moveTo(-8, 1);
    belly.quadTo(-2, 4, 3, 2.5);
    belly.quadTo(-2, 1, -8, 1);
    p.fillPath(belly, QColor(245, 245, 245));
    Disc(p, {-9.5, 0.4}, 1.2, ink::kRed);
    p.restore();
}

void ThunderDrums(QPainter& p) {
    // The thunder god's ring of drums beneath a black storm cloud, lightning striking down.
    QPainterPath cloud;
    for (const QPointF& c : {QPointF(10, 16), QPointF(24, 10), QPointF(40, 14), QPointF(52, 20),
                             QPointF(30, 22), QPointF(4, 26)})
        cloud.addEllipse(c, 12, 9);
    // Six overlapping ellipses make the cloud. QPainterPath's default odd-even fill would leave
    // the overlaps empty, so simplified() merges them into one outline first.
    p.fillPath(cloud.simplified(), ink::kBlack);
    QPainterPath bolt;
    // The bolt is one closed zigzag polygon ending in a point at (22, 66), filled gold over the
    // cloud.
    bolt.moveTo(34, 24);
    bolt.lineTo(26, 42);
    bolt.lineTo(33, 42);
    bolt.lineTo(22, 66);
    bolt.lineTo(38, 38);
    bolt.lineTo(31, 38);
    bolt.lineTo(40, 24);
    bolt.closeSubpath();
    p.fillPath(bolt, ink::kGold);
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(200.0 - i * 55.0);
        // Five drums sit on a 20 by 14 ellipse round (30, 56), at 200, 145, 90, 35 and -20
        // degrees. With y pointing down, 90 degrees gives (30, 70) and 200 about (11.2, 51.2), so
        // the ring opens upward under the cloud.
        const QPointF c(30 + std::cos(a) * 20, 56 + std::sin(a) * 14);
        Disc(p, c, 6, ink::kRed, ink::kBlack, 0.8);
        // Triple comma (巴) swirl on each drum head, in a simple form.
        for (int k = 0; k < 3; ++k) {
            // Three black dots sit 120 degrees apart at radius 2.2. The i * 20 offset turns each
            // drum's pattern differently.
            const qreal b = qDegreesToRadians(k * 120.0 + i * 20);
            Disc(p, c + QPointF(std::cos(b) * 2.2, std::sin(b) * 2.2), 1.3, ink::kBlack);
        }
    }
}

}  // namespace

void DrawYanagi(QPainter& p, int rank) {
    // The dusk sky covers the whole card before any case runs.
    FillGradient(p, {0, 0, kCardW, kCardH}, kWillowSky, kWillowSky.darker(150));
    switch (rank) {
        case 0:
            // Order matters here: strands, then the stream, the man over the stream, the frog, and
            // the rain last over everything.
            WillowStrands(p, 44, 3, 6);
            Stream(p, 70);
            RainMan(p);
            Frog(p, {10, 66});
            Rain(p, QColor(190, 200, 230, 150), -0.3, 0);
            break;
        case 1:
            WillowStrands(p, 6, 4, 6);
            Rain(p, QColor(190, 200, 230, 150), -0.3, 1);
            Swallow(p);
            break;
        case 2:
            // Two groups of strands are drawn first, then the ribbon and the rain over them.
            WillowStrands(p, 4, 3, 8);
            WillowStrands(p, 48, 2, 7);
            Ribbon(p, {32, 12}, 8, 50, RibbonKind::kWillow);
            Rain(p, QColor(190, 200, 230, 120), -0.3, 2);
            break;
        // Any rank other than 0, 1 and 2 lands here and repaints the whole card with a second
        // gradient over the sky.
        default:
            FillGradient(p, {0, 0, kCardW, kCardH}, QColor(120, 80, 130), QColor(60, 40, 80));
            ThunderDrums(p);
            Rain(p, QColor(220, 220, 240, 160), -0.3, 3);
            break;
    }
}

namespace {

// ---- 12: paulownia ---------------------------------------------------------------------

const QColor kKiriLeaf(72, 72, 96);
const QColor kKiriFlower(160, 96, 200);

// A broad heart-shaped leaf with pale veins, drawn from its stalk upwards.
void KiriLeaf(QPainter& p, QPointF base, qreal size, qreal angleDeg) {
    p.save();
    p.translate(base);
    // The leaf is drawn in its own frame, with the stalk at the origin and the tip up the negative
    // y axis, then turned by angleDeg. The final restore also drops the clip set below.
    p.rotate(angleDeg);
    // Heart-shaped, with a shallow lobe on each side and a drawn-out tip.
    QPainterPath leaf;
    // Four cubics run up one side to the tip at -1.15 size and back down the other, mirrored in x.
    leaf.moveTo(0, 0);
    leaf.cubicTo(-size * 0.5, size * 0.15, -size * 0.75, -size * 0.2, -size * 0.62, -size * 0.45);
    leaf.cubicTo(-size * 0.55, -size * 0.75, -size * 0.3, -size * 0.85, 0, -size * 1.15);
    leaf.cubicTo(size * 0.3, -size * 0.85, size * 0.55, -size * 0.75, size * 0.62, -size * 0.45);
    leaf.cubicTo(size * 0.75, -size * 0.2, size * 0.5, size * 0.15, 0, 0);
    // A pale rim keeps overlapping leaves apart.
    QLinearGradient g(QPointF(0, 0), QPointF(0, -size));
    g.setColorAt(0, kKiriLeaf.darker(130));
    g.setColorAt(1, kKiriLeaf.lighter(120));
    p.setPen(QPen(QColor(214, 210, 226), 0.8));
    p.setBrush(g);
    p.drawPath(leaf);
    // Clipping to the outline keeps the veins inside the leaf. It is set after the fill and undone
    // by restore, so later leaves are not clipped.
    p.setClipPath(leaf, Qt::IntersectClip);
    p.setPen(QPen(kKiriLeaf.lighter(170), 0.5));
    p.drawLine(QPointF(0, 0), QPointF(0, -size));
    for (int side : {-1, 1}) {
        for (int k = 1; k <= 3; ++k) {
            // Three vein pairs leave the midrib at y -0.25, -0.5 and -0.75 size. Each reaches 0.5
            // size sideways and 0.22 size further up.
            const qreal y = -size * 0.25 * k;
            p.drawLine(QPointF(0, y), QPointF(side * size * 0.5, y - size * 0.22));
        }
    }
    p.restore();
}

// An upright spike of purple bell flowers, as in the paulownia crest.
void KiriSpike(QPainter& p, QPointF foot, qreal height) {
    p.setPen(QPen(ink::kDarkLeaf, 0.8));
    p.drawLine(foot, foot - QPointF(0, height));
    // Bells come in n = int(height / 3) rows of pairs, one row every 3 units starting 2 above the
    // foot.
    const int n = static_cast<int>(height / 3);
    for (int k = 0; k < n; ++k) {
        const qreal y = foot.y() - 2 - k * 3;
        // The spread narrows linearly from 3.2, and dividing by n + 1 keeps the top row above
        // zero. Height 34 gives 11 rows, from foot-2 to foot-32, ending at about 0.53. A height
        // under 3 gives no rows, only the tip bell.
        const qreal spread = 3.2 * (1.0 - k / static_cast<qreal>(n + 1));
        for (int side : {-1, 1}) {
            Disc(p, {foot.x() + side * spread, y}, 1.5, kKiriFlower, kKiriFlower.darker(160), 0.4);
        }
    }
    Disc(p, foot - QPointF(0, height), 1.4, kKiriFlower, kKiriFlower.darker(160), 0.4);
}

// Laid out like the paulownia crest: three spikes over three fanned leaves. The plant is
// symmetric, so the second plain card lifts its side spikes instead of mirroring.
void KiriPlant(QPainter& p, bool tallSides) {
    // The side spikes at x 12 and 48 mirror about the middle one at 30. tallSides gives 34-high
    // sides and a 24 middle; otherwise the sides are 26 and the middle 32.
    const qreal side = tallSides ? 34 : 26;
    const qreal middle = tallSides ? 24 : 32;
    KiriSpike(p, {12, 50}, side);
    KiriSpike(p, {30, 44}, middle);
    KiriSpike(p, {48, 50}, side);
    // The two tilted leaves go before the larger centre leaf, which lies on top of both.
    KiriLeaf(p, {26, 78}, 22, -58);
    KiriLeaf(p, {34, 78}, 22, 58);
    KiriLeaf(p, {30, 80}, 25, 0);
}

void Phoenix(QPainter& p) {
    // One translate and a 1.12 scale place the whole bird; restore undoes both.
    p.save();
    p.translate(-4, 2);
    p.scale(1.12, 1.12);
    // Tail plumes first, sweeping up and left behind the body.
    const QColor plume[] = {QColor(40, 150, 90), QColor(230, 60, 40), QColor(60, 90, 200),
                            ink::kGold};
    // Plume i ends further left (x 40 - 6i) and thins from 2.8 to 1.9. Each end disc takes the
    // next plume's colour, with index 3 wrapping to 0.
    for (int i = 0; i < 4; ++i) {
        QPainterPath tail(QPointF(36, 40));
        tail.cubicTo(QPointF(50, 30 - i * 3), QPointF(52, 12 - i * 2), QPointF(40 - i * 6, 4 + i));
        Stroke(p, tail, 2.8 - i * 0.3, plume[i]);
        Disc(p, tail.pointAtPercent(1.0), 2.2, plume[(i + 1) % 4], ink::kBlack, 0.4);
    }
    // Spread wing.
    QPainterPath wing;
    // The wing is filled after the plumes and before the body, so the body covers its root. Gold
    // lines then fan out from (26, 40).
    wing.moveTo(28, 40);
    wing.cubicTo(20, 30, 8, 26, 2, 30);
    wing.cubicTo(8, 34, 12, 40, 16, 46);
    wing.closeSubpath();
    p.fillPath(wing, QColor(40, 150, 90));
    p.setPen(QPen(ink::kGold, 0.6));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(26, 40), QPointF(4 + i * 3, 30 + i * 3.5));
    // Body, neck and crested head.
    QPainterPath body;
    body.moveTo(22, 46);
    body.cubicTo(24, 36, 36, 34, 40, 42);
    body.cubicTo(38, 50, 28, 52, 22, 46);
    p.fillPath(body, QColor(230, 60, 40));
    QPainterPath neck(QPointF(26, 40));
    neck.cubicTo(QPointF(22, 32), QPointF(30, 26), QPointF(26, 20));
    // The neck is a thick gold stroke ending under the head disc at (25.5, 18.5), which is drawn
    // over it.
    Stroke(p, neck, 3.2, ink::kGold);
    Disc(p, {25.5, 18.5}, 3, QColor(40, 150, 90), ink::kBlack, 0.4);
    Disc(p, {24.6, 18}, 0.7, ink::kBlack);
    QPainterPath beak;
    beak.moveTo(23, 17.5);
    beak.lineTo(19.5, 19.5);
    beak.lineTo(23.3, 19.8);
    p.fillPath(beak, ink::kGold);
    Disc(p, {24, 21.5}, 1.2, ink::kRed);  // wattle
    // These two red strokes above the head form the crest.
    p.setPen(QPen(ink::kRed, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26.5, 16), QPointF(29, 12));
    p.drawLine(QPointF(25.5, 15.6), QPointF(25.5, 11.5));
    p.restore();
}

}  // namespace

void DrawKiri(QPainter& p, int rank) {
    // Only this card gets a background fill. No rank here calls Mirror; rank 3 differs through
    // tallSides instead.
    if (rank == 0) {
        FillGradient(p, {0, 0, kCardW, kCardH}, QColor(240, 120, 50), QColor(250, 210, 120));
        KiriLeaf(p, {24, 82}, 18, -55);
        KiriLeaf(p, {36, 82}, 18, 55);
        Phoenix(p);
        return;
    }
    if (rank == 1) {
        // The one chaff card with a yellow band: a plain band across the lower card.
        p.fillRect(QRectF(0, 40, kCardW, 40), QColor(246, 214, 40));
        p.fillRect(QRectF(0, 39, kCardW, 1.4), ink::kBlack);
    }
    // Ranks 1 and 2 get the default spikes, and rank 3 the tall-sided ones.
    KiriPlant(p, rank == 3);
}

}  // namespace hana::cardgen
