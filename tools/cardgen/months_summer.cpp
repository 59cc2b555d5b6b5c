// April to June: wisteria, iris and peony.
#include <QLinearGradient>
#include <QtMath>

#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {
namespace {

// ---- 4: wisteria -----------------------------------------------------------------------

// A hanging raceme: tiny florets that thin out and pale towards the tip.
void WisteriaCluster(QPainter& p, QPointF top, qreal length, qreal width) {
    // Rows sit 2.6 units apart, so rows is how many fit in length: length 34 gives int(13.07) = 13
    // rows. A length under 2.6 gives zero rows, and the loop never runs.
    const int rows = static_cast<int>(length / 2.6);
    for (int k = 0; k < rows; ++k) {
        const qreal t = k / static_cast<qreal>(rows);
        // t runs from 0 up to (rows-1)/rows, so the half-width shrinks from width/2 to about a
        // fifth of that. Width 9 gives 4.5 on the top row.
        const qreal half = width / 2 * (1.0 - t * 0.8);
        const qreal y = top.y() + k * 2.6;
        // Saturation falls from 0.6 and value rises from 0.62 as t grows, which pales the florets
        // towards the tip.
        const QColor c = QColor::fromHsvF(0.76, 0.6 - t * 0.3, 0.62 + t * 0.3);
        for (int j = -1; j <= 1; ++j) {
            // Each row has three florets, at -0.7, 0 and +0.7 of the half-width. Odd rows shift
            // 0.8 right and even rows 0.8 left, so neighbouring rows zigzag.
            const qreal x = top.x() + j * half * 0.7 + ((k % 2) ? 0.8 : -0.8);
            // Floret radius shrinks from 1.6 on the top row to about 1.0 at the tip.
            Disc(p, {x, y}, 1.6 - t * 0.6, c, c.darker(160), 0.35);
        }
    }
}

void WisteriaVine(QPainter& p) {
    QPainterPath vine;
    vine.moveTo(-2, 4);
    vine.cubicTo(16, 10, 34, 0, 62, 7);
    Stroke(p, vine, 1.8, ink::kBlack);
    // Six leaves sit from x 4 to 54 along the vine, their angle alternating between 20 and 150
    // degrees.
    for (int i = 0; i < 6; ++i) {
        Leaf(p, {4.0 + i * 10, 5.5}, 20 + (i % 2) * 130, 8, 3.5, ink::kLeaf, ink::kDarkLeaf);
    }
}

// Black curling roots at the foot of the card, as on the plain wisteria cards.
void WisteriaRoots(QPainter& p) {
    QPainterPath curl;
    // The main curl starts beyond the left edge at x -2, so no start point shows at the border.
    curl.moveTo(-2, 76);
    curl.cubicTo(14, 64, 30, 80, 40, 68);
    curl.cubicTo(46, 60, 56, 66, 52, 72);
    Stroke(p, curl, 3, ink::kBlack);
    QPainterPath curl2;
    curl2.moveTo(18, 82);
    curl2.cubicTo(24, 72, 34, 76, 30, 70);
    Stroke(p, curl2, 2, ink::kBlack);
}

void Cuckoo(QPainter& p) {
    // Flying left with wings swept up, dark grey back and barred pale belly.
    const QColor back(60, 64, 84);
    QPainterPath wing;
    wing.moveTo(30, 52);
    wing.cubicTo(34, 40, 46, 34, 56, 32);
    wing.cubicTo(50, 40, 44, 48, 38, 54);
    wing.closeSubpath();
    // The wing is filled before the body so the body covers its base. wing2 is painted later,
    // lighter, over the body.
    p.fillPath(wing, back);
    QPainterPath body;
    body.moveTo(14, 54);
    body.cubicTo(22, 48, 36, 50, 44, 56);
    body.lineTo(56, 58);
    body.lineTo(54, 61);
    body.lineTo(42, 60);
    body.cubicTo(34, 62, 22, 62, 14, 57);
    body.closeSubpath();
    p.fillPath(body, back);
    QPainterPath belly;
    belly.moveTo(17, 57);
    belly.cubicTo(24, 61, 34, 61, 40, 58);
    belly.cubicTo(32, 57, 24, 57, 17, 57);
    p.fillPath(belly, QColor(236, 232, 220));
    p.setPen(QPen(back, 0.4));
    // Five short slanted strokes, 4 units apart, bar the belly.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(21 + i * 4, 57.5), QPointF(22 + i * 4, 59.5));
    QPainterPath wing2;
    wing2.moveTo(28, 53);
    wing2.cubicTo(26, 44, 30, 38, 34, 34);
    wing2.cubicTo(36, 42, 36, 48, 34, 54);
    wing2.closeSubpath();
    p.fillPath(wing2, back.lighter(130));
    QPainterPath beak;
    beak.moveTo(15, 54);
    beak.lineTo(10, 55.5);
    beak.lineTo(15, 56.5);
    p.fillPath(beak, ink::kGold);
    Disc(p, {17, 54.5}, 0.8, ink::kGold);
}

}  // namespace

void DrawFuji(QPainter& p, int rank) {
    // Rank 3 calls Mirror before anything is drawn. Apart from that, ranks 2 and 3 share the plain
    // path below.
    if (rank == 3) Mirror(p);
    if (rank == 0) {
        // A red crescent moon behind the cuckoo.
        QPainterPath moon;
        moon.addEllipse(QPointF(46, 24), 9, 9);
        QPainterPath bite;
        bite.addEllipse(QPointF(50, 21), 8, 8);
        // Subtracting a slightly smaller circle set up and to the right leaves a crescent. It is
        // filled first so everything else overlaps it.
        p.fillPath(moon.subtracted(bite), ink::kRed);
        WisteriaVine(p);
        // The clusters shorten to the right (34, 26, 20) and all hang from y 8, the vine's height.
        WisteriaCluster(p, {8, 8}, 34, 9);
        WisteriaCluster(p, {20, 8}, 26, 8);
        WisteriaCluster(p, {31, 8}, 20, 7);
        Cuckoo(p);
        return;
    }
    // Roots and vine come before the clusters, so the hanging florets are painted over them.
    WisteriaRoots(p);
    WisteriaVine(p);
    const qreal lengths[] = {46, 34, 52, 38};
    // The four clusters start at x 8, 22.5, 37 and 51.5, with lengths taken from the table.
    for (int i = 0; i < 4; ++i) WisteriaCluster(p, {8.0 + i * 14.5, 8}, lengths[i], 9);
    // Only rank 1 gets the ribbon, drawn last so it lies across the clusters.
    if (rank == 1) Ribbon(p, {30, 18}, 10, 46, RibbonKind::kRed);
}

namespace {

// ---- 5: iris ---------------------------------------------------------------------------

const QColor kIris(92, 44, 168);

void IrisBlades(QPainter& p, qreal x, qreal spread) {
    // There are five blades, with i from -2 to 2. Feet sit 2.5 apart at y 84 while tips fan out by
    // spread. Tip height 30 + |i|*8 makes the centre blade tallest (30) and the outer ones
    // shortest (46).
    for (int i = -2; i <= 2; ++i) {
        QPainterPath blade;
        const QPointF foot(x + i * 2.5, 84);
        const QPointF tip(x + i * spread, 30 + std::abs(i) * 8);
        blade.moveTo(foot + QPointF(-1.4, 0));
        // The two quadratic sides share the tip and bow through control points 2 units apart at y
        // 56. Each blade tapers from a 2.8-wide foot to a point.
        blade.quadTo(QPointF(x + i * spread * 0.3 - 1, 56), tip);
        blade.quadTo(QPointF(x + i * spread * 0.3 + 1, 56), foot + QPointF(1.4, 0));
        blade.closeSubpath();
        // In C++ i % 2 is -1 for i = -1, which still counts as true. So blades ±1 take the light
        // leaf colour and blades -2, 0 and 2 the dark one.
        p.fillPath(blade, i % 2 ? ink::kLeaf : ink::kDarkLeaf);
    }
}

// Three upright standards and three drooping falls with a yellow flash.
void IrisFlower(QPainter& p, QPointF c, qreal s) {
    p.save();
    p.translate(c);
    // Scaling by s/10 lets the petals be written at a size of about 10 across; s = 9 draws the
    // flower at 0.9. The outer save/restore keeps this transform, pen and brush from reaching the
    // caller.
    p.scale(s / 10, s / 10);
    p.setPen(QPen(kIris.darker(160), 0.5));
    p.setBrush(kIris.lighter(120));
    // The standards are ellipses rising from the centre (y -10 to 0), turned -25, 0 and 25
    // degrees.
    for (qreal a : {-25.0, 0.0, 25.0}) {
        p.save();
        p.rotate(a);
        p.drawEllipse(QRectF(-2, -10, 4, 10));
        p.restore();
    }
    p.setBrush(kIris);
    // The falls sit at -70, 70 and 180 degrees, the last hanging straight down. They are drawn
    // after the standards so they overlap them.
    for (qreal a : {-70.0, 70.0, 180.0}) {
        p.save();
        p.rotate(a);
        p.drawEllipse(QRectF(-3.6, -11, 7.2, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(ink::kGold);
        // The gold flash is drawn inside the same rotated frame, so it lands on its own fall.
        p.drawEllipse(QRectF(-1, -6, 2, 4));
        p.restore();
        p.setPen(QPen(kIris.darker(160), 0.5));
        p.setBrush(kIris);
    }
    p.restore();
}

void IrisStem(QPainter& p, QPointF flower) {
    // The stem starts 1 unit right of the flower at y 84 and bends to end at the flower centre.
    // Callers draw it before the flower so the petals hide its end.
    QPainterPath stem(QPointF(flower.x() + 1, 84));
    stem.quadTo(QPointF(flower.x() - 2, 60), flower);
    Stroke(p, stem, 1.2, ink::kDarkLeaf);
}

void Bridge(QPainter& p) {
    // Two planks of the eight-plank bridge zigzagging across the marsh.
    const QColor wood(150, 98, 54);
    const QColor dark(84, 52, 26);
    // Each plank is a band of thickness w from a to b with vertical ends. Five cross lines at
    // sixths of its length mark the boards, and a 1.6 by 6 post hangs below each end.
    auto plank = [&](QPointF a, QPointF b, qreal w) {
        QPainterPath path;
        path.moveTo(a + QPointF(0, -w / 2));
        path.lineTo(b + QPointF(0, -w / 2));
        path.lineTo(b + QPointF(0, w / 2));
        path.lineTo(a + QPointF(0, w / 2));
        path.closeSubpath();
        p.setPen(QPen(dark, 0.7));
        p.setBrush(wood);
        p.drawPath(path);
        p.setPen(QPen(dark, 0.4));
        const int n = 6;
        for (int i = 1; i < n; ++i) {
            const QPointF m = a + (b - a) * (i / static_cast<qreal>(n));
            p.drawLine(m + QPointF(0, -w / 2), m + QPointF(0, w / 2));
        }
        p.fillRect(QRectF(a.x() - 0.8, a.y() + w / 2, 1.6, 6), dark);
        p.fillRect(QRectF(b.x() - 0.8, b.y() + w / 2, 1.6, 6), dark);
    };
    // The first plank falls from left to right and the second rises, so together they zigzag.
    plank({-4, 42}, {34, 56}, 9);
    plank({26, 66}, {64, 48}, 9);
}

}  // namespace

void DrawAyame(QPainter& p, int rank) {
    // The water band is painted before anything else, so blades, flowers and bridge sit over it.
    FillGradient(p, {0, 58, kCardW, 24}, QColor(200, 226, 236), QColor(150, 196, 220));
    if (rank == 3) Mirror(p);
    if (rank == 0) {
        IrisBlades(p, 14, 5);
        IrisBlades(p, 46, 4);
        // This card uses smaller flowers (7.5) than the plain cards (9) and draws the bridge last,
        // over the lower blades.
        for (QPointF f : {QPointF(12, 18), QPointF(46, 14), QPointF(28, 28)}) {
            IrisStem(p, f);
            IrisFlower(p, f, 7.5);
        }
        Bridge(p);
        return;
    }
    IrisBlades(p, 18, 6);
    IrisBlades(p, 44, 5);
    const QPointF flowers[] = {{14, 16}, {42, 22}, {28, 40}};
    for (const QPointF& f : flowers) {
        IrisStem(p, f);
        IrisFlower(p, f, 9);
    }
    if (rank == 1) Ribbon(p, {30, 10}, 10, 46, RibbonKind::kRed);
}

namespace {

// ---- 6: peony --------------------------------------------------------------------------

// Rings of ruffled petals, darker outside, round a golden heart.
void Peony(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.save();
    p.translate(c);
    for (int ring = 0; ring < 3; ++ring) {
        // Three rings are drawn outside-in, so the inner rings cover the outer ones. r = 14 gives
        // ring radii 14, 10.22 and 6.44, with 7, 6 and 5 petals.
        const qreal rr = r * (1.0 - ring * 0.27);
        // lighter(100) leaves the colour as it is; 118 and 136 brighten the inner rings.
        const QColor col = colour.lighter(100 + ring * 18);
        p.setPen(QPen(colour.darker(170), 0.5));
        p.setBrush(col);
        const int n = 7 - ring;
        for (int i = 0; i < n; ++i) {
            p.save();
            // Each ring is turned a further 20 degrees, so its petals fall between those of the
            // ring outside it.
            p.rotate(i * 360.0 / n + ring * 20);
            // The petal spans from -rr to about -0.05 rr on the rotated y axis, so it reaches
            // outward from the centre.
            p.drawEllipse(QRectF(-rr * 0.45, -rr, rr * 0.9, rr * 0.95));
            p.restore();
        }
    }
    // The heart, of radius 0.2 r, goes on last over all the petals.
    Disc(p, {0, 0}, r * 0.2, ink::kGold, QColor(160, 110, 10));
    p.restore();
}

void PeonyLeaves(QPainter& p, QPointF base) {
    for (qreal a : {-150.0, -120.0, -60.0, -30.0, 200.0, 20.0}) {
        Leaf(p, base, a, 15, 6, ink::kLeaf, ink::kDarkLeaf);
    }
}

void Butterfly(QPainter& p, QPointF c, qreal s, qreal angle, const QColor& wing) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The order is translate, then rotate by angle in degrees, then scale by s/10, so the shape
    // below is written at about 10 units across.
    p.scale(s / 10, s / 10);
    p.setPen(QPen(ink::kBlack, 0.7));
    // Each side gets an upper wing, a darker lower wing and a gold spot at x ±6. The left ellipses
    // are offset so both sides mirror about x 0.
    for (int side : {-1, 1}) {
        p.setBrush(wing);
        p.drawEllipse(QRectF(side < 0 ? -11 : 1, -9, 10, 9));
        p.setBrush(wing.darker(140));
        p.drawEllipse(QRectF(side < 0 ? -8 : 1, -1, 7, 7));
        Disc(p, {side * 6.0, -5}, 1.6, ink::kGold, ink::kBlack, 0.4);
    }
    // The body comes after both wings so it covers where they meet. The antennae use the black pen
    // set above.
    p.setBrush(ink::kBlack);
    p.drawEllipse(QRectF(-1, -7, 2, 13));
    p.drawLine(QPointF(0, -7), QPointF(-3, -11));
    p.drawLine(QPointF(0, -7), QPointF(3, -11));
    p.restore();
}

}  // namespace

void DrawBotan(QPainter& p, int rank) {
    if (rank == 3) Mirror(p);
    if (rank == 0) {
        // The leaves go first so the flower covers their base.
        PeonyLeaves(p, {30, 66});
        Peony(p, {30, 58}, 14, QColor(210, 36, 70));
        Butterfly(p, {18, 20}, 12, -20, QColor(70, 110, 210));
        Butterfly(p, {44, 32}, 10, 25, QColor(240, 200, 60));
        return;
    }
    PeonyLeaves(p, {24, 70});
    PeonyLeaves(p, {46, 40});
    PeonyLeaves(p, {12, 36});
    Peony(p, {22, 54}, 15, QColor(210, 36, 70));
    Peony(p, {44, 22}, 11, QColor(236, 110, 150));
    if (rank == 1) Ribbon(p, {30, 8}, -10, 46, RibbonKind::kBlue);
}

}  // namespace hana::cardgen
