// January to March: pine, plum and cherry.
#include <QFont>
#include <QLinearGradient>
#include <QtMath>

#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {
namespace {

// ---- 1: pine ---------------------------------------------------------------------------

void PineTree(QPainter& p, bool tall) {
    // The trunk starts at y 82, below the card. Tufts come after both branches so the needles
    // cover them, and tall adds two more.
    Branch(p, {{8, 82}, {14, 60}, {30, 46}, {46, 34}, {52, 20}}, 5, ink::kBark);
    Branch(p, {{22, 52}, {12, 40}, {10, 28}}, 2.5, ink::kBark);
    PineTuft(p, {12, 26}, 18, 11);
    PineTuft(p, {48, 18}, 20, 12);
    PineTuft(p, {36, 40}, 22, 12);
    if (tall) {
        PineTuft(p, {24, 12}, 16, 9);
        PineTuft(p, {50, 56}, 18, 10);
    }
}

void Crane(QPainter& p) {
    // A red-crowned crane standing tall, head raised towards the sun.
    const QColor white(252, 252, 248);
    const QColor outline(110, 110, 110);
    // Legs come first so the body covers their tops. The pen and brush set here are not restored;
    // DrawMatsu returns right after the crane, and DrawCardFace restores the painter after the
    // month art.
    p.setPen(QPen(ink::kBlack, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 54), QPointF(27, 72));
    p.drawLine(QPointF(35, 54), QPointF(39, 72));
    p.drawLine(QPointF(27, 72), QPointF(24, 73));
    p.drawLine(QPointF(39, 72), QPointF(42, 73));
    // Black bustle of the tail feathers.
    QPainterPath tail;
    tail.moveTo(38, 42);
    tail.cubicTo(48, 42, 54, 50, 52, 58);
    tail.cubicTo(48, 54, 44, 54, 40, 55);
    tail.closeSubpath();
    p.fillPath(tail, ink::kBlack);
    QPainterPath body;
    body.moveTo(20, 40);
    body.cubicTo(24, 32, 42, 34, 46, 46);
    body.cubicTo(44, 56, 28, 58, 20, 40);
    p.setPen(QPen(outline, 0.5));
    p.setBrush(white);
    p.drawPath(body);
    p.setPen(QPen(QColor(160, 160, 160), 0.5));
    // drawArc takes angles in sixteenths of a degree, so the wing line starts at 200 degrees and
    // sweeps 120.
    p.drawArc(QRectF(24, 38, 20, 12), 200 * 16, 120 * 16);
    // Long neck: black in front, a white nape behind the black head.
    QPainterPath neck;
    neck.moveTo(22, 41);
    neck.cubicTo(19, 34, 17, 26, 18, 17);
    Stroke(p, neck, 3.0, ink::kBlack);
    // The head, white cheek and red crown are stacked in that order at the neck's upper end, near
    // (18, 17).
    Disc(p, {18.5, 15.5}, 2.6, ink::kBlack);
    Disc(p, {19.8, 17.8}, 1.1, white);
    Disc(p, {18.5, 13.4}, 1.4, ink::kRed);
    QPainterPath beak;
    beak.moveTo(20.6, 14.6);
    beak.lineTo(29, 10.5);
    beak.lineTo(20.8, 16.6);
    beak.closeSubpath();
    p.fillPath(beak, QColor(190, 180, 150));
    Disc(p, {19.6, 15}, 0.45, white);
}

}  // namespace

void DrawMatsu(QPainter& p, int rank) {
    if (rank == 0) {
        // The sun and the red ground go down first, then the tufts, then the crane in front of
        // both.
        FillGradient(p, {0, 0, kCardW, kCardH}, QColor(252, 236, 196), ink::kPaper);
        Disc(p, {40, 17}, 13, ink::kRed);
        GroundBand(p, 64, 2, ink::kRed);
        PineTuft(p, {8, 62}, 18, 10);
        PineTuft(p, {54, 60}, 16, 9);
        Crane(p);
        return;
    }
    // The ground band is drawn before Mirror, so on rank 3 only the tree flips while the ground
    // keeps its wave. Rank 1 gets the tree without the two extra tufts.
    GroundBand(p, 66, 2.5, ink::kRed);
    if (rank == 3) Mirror(p);
    PineTree(p, rank != 1);
    if (rank == 1) Ribbon(p, {27, 14}, 10, 48, RibbonKind::kRed, QStringLiteral("あかよろし"));
}

namespace {

// ---- 2: plum ---------------------------------------------------------------------------

void PlumBlossom(QPainter& p, QPointF c, qreal r, qreal angle) {
    // Every plum flower shares one palette: red petals, a dark red outline and a yellow centre.
    Blossom(p, c, r, QColor(214, 28, 48), QColor(120, 10, 20), QColor(250, 226, 120), angle);
}

void PlumBranch(QPainter& p) {
    Branch(p, {{-2, 70}, {14, 58}, {24, 42}, {40, 30}, {56, 12}}, 4.5, ink::kBlack);
    Branch(p, {{24, 44}, {40, 52}, {54, 48}}, 2.4, ink::kBlack);
    Branch(p, {{14, 58}, {8, 40}, {12, 24}}, 2.2, ink::kBlack);
    const QPointF flowers[] = {{12, 24}, {8, 38},  {20, 46}, {34, 33}, {46, 24},
                               {54, 12}, {40, 52}, {54, 47}, {28, 38}, {18, 60}};
    // Radii cycle through 4.2, 3.7 and 3.2 with i % 3. Each flower turns 17 degrees more than the
    // one before, so neighbours do not line up.
    for (int i = 0; i < 10; ++i) PlumBlossom(p, flowers[i], 4.2 - (i % 3) * 0.5, 17.0 * i);
    // Round buds along the twigs.
    for (const QPointF& b : {QPointF(48, 36), QPointF(6, 48), QPointF(32, 50), QPointF(50, 20)})
        Disc(p, b, 1.6, QColor(214, 28, 48), QColor(120, 10, 20));
}

void Warbler(QPainter& p) {
    p.save();
    // Drawn a little large so the small bird holds its own against the blossom.
    p.translate(36, 62);
    p.scale(1.25, 1.25);
    p.translate(-36, -62);
    const QColor olive(128, 150, 50);
    const QColor dark(80, 100, 30);
    QPainterPath tail;
    tail.moveTo(42, 62);
    tail.lineTo(54, 70);
    tail.lineTo(52, 73);
    tail.lineTo(39, 66);
    tail.closeSubpath();
    p.fillPath(tail, dark);
    QPainterPath body;
    body.moveTo(26, 58);
    body.cubicTo(28, 50, 40, 52, 44, 62);
    body.cubicTo(40, 68, 30, 68, 26, 58);
    p.setPen(QPen(dark, 0.6));
    p.setBrush(olive);
    p.drawPath(body);
    // The head disc goes on after the body, so it overlaps the body's front; the brow, eye and
    // beak are drawn on top of it.
    Disc(p, {27, 55}, 5, olive, dark);
    // Wing and the pale brow-line that marks the bush warbler.
    p.setPen(QPen(dark, 0.7));
    p.drawArc(QRectF(30, 55, 13, 9), 190 * 16, 140 * 16);
    p.setPen(QPen(QColor(230, 230, 180), 0.6));
    p.drawLine(QPointF(23.5, 53.5), QPointF(29, 52.5));
    Disc(p, {25.5, 54.8}, 0.9, ink::kBlack);
    QPainterPath beak;
    beak.moveTo(22.4, 54.5);
    beak.lineTo(19, 56);
    beak.lineTo(22.6, 56.6);
    beak.closeSubpath();
    p.fillPath(beak, ink::kBlack);
    p.setPen(QPen(ink::kBlack, 0.6));
    p.drawLine(QPointF(32, 66), QPointF(31, 70));
    p.drawLine(QPointF(35, 66), QPointF(35, 70));
    p.restore();
}

}  // namespace

void DrawUme(QPainter& p, int rank) {
    // The mist comes before Mirror, so it keeps its direction on rank 3. Its phase, rank * 3,
    // still shifts it on each card.
    CloudBand(p, 66, 80, QColor(236, 120, 110), rank * 3);
    if (rank == 3) Mirror(p);
    if (rank == 0) {
        Branch(p, {{-2, 72}, {20, 70}, {40, 71}, {62, 68}}, 3, ink::kBlack);
        Branch(p, {{-2, 30}, {16, 24}, {30, 14}, {44, 6}}, 4, ink::kBlack);
        Branch(p, {{16, 24}, {30, 30}, {44, 28}}, 2, ink::kBlack);
        for (const QPointF& f :
             {QPointF(30, 14), QPointF(44, 7), QPointF(14, 24), QPointF(30, 30), QPointF(44, 28),
              QPointF(52, 18), QPointF(6, 28), QPointF(10, 70), QPointF(52, 70)})
            PlumBlossom(p, f, 4, f.x() * 3);
        Warbler(p);
        return;
    }
    PlumBranch(p);
    if (rank == 1) Ribbon(p, {31, 12}, 12, 48, RibbonKind::kRed, QStringLiteral("あかよろし"));
}

namespace {

// ---- 3: cherry -------------------------------------------------------------------------

const QColor kCherryPetal(252, 196, 210);
const QColor kCherryEdge(214, 90, 130);

// A mass of overlapping blossoms, as the cards show cherry trees in full flower.
void CherryCluster(QPainter& p, QPointF c, qreal spread, int count, int seed) {
    // The state comes from the seed alone, so the same seed always gives the same cluster.
    quint32 s = 40503u * static_cast<quint32>(seed + 7);
    // A soft, lumpy mass behind the flowers, so the tree reads as a cloud of blossom.
    QPainterPath mass;
    for (int i = 0; i < 6; ++i) {
        // Six ellipses at 60-degree steps round c, with the ring turned by seed * 23 degrees, make
        // the backing mass. Simplified merges them, since the default odd-even fill would leave
        // holes where they overlap.
        const qreal a = qDegreesToRadians(i * 60.0 + seed * 23);
        mass.addEllipse(c + QPointF(std::cos(a) * spread * 0.5, std::sin(a) * spread * 0.4),
                        spread * 0.55, spread * 0.5);
    }
    p.fillPath(mass.simplified(), QColor(248, 168, 190));
    for (int i = 0; i < count; ++i) {
        s = s * 1664525u + 1013904223u;
        // Each blossom takes two draws: an angle of 0 to 359 degrees and a distance of 0 to 0.99
        // of spread. y is squashed to 0.8, so the cluster is wider than it is tall.
        const qreal a = (s >> 10) % 360;
        s = s * 1664525u + 1013904223u;
        const qreal d = spread * (((s >> 10) % 100) / 100.0);
        const QPointF at = c + QPointF(std::cos(qDegreesToRadians(a)) * d,
                                       std::sin(qDegreesToRadians(a)) * d * 0.8);
        Blossom(p, at, 3.4, kCherryPetal, kCherryEdge, ink::kRed, a, true);
    }
}

void CherryTree(QPainter& p) {
    Branch(p, {{4, 82}, {10, 60}, {22, 44}, {40, 34}}, 4.5, ink::kBark);
    Branch(p, {{12, 58}, {26, 62}, {40, 58}}, 2.5, ink::kBark);
    CherryCluster(p, {16, 18}, 13, 12, 1);
    CherryCluster(p, {44, 30}, 12, 11, 2);
    CherryCluster(p, {40, 58}, 10, 9, 3);
}

void Curtain(QPainter& p) {
    // A red-and-white 幕 hung from a rope across the lower card, a crest at its middle.
    const QRectF cloth(-2, 40, kCardW + 4, 42);
    p.fillRect(cloth, ink::kPaper);
    // Seven stripes, each (kCardW + 4) / 7 (about 9.14) wide, span -2 to 62. Red goes on stripes
    // 0, 2, 4 and 6, so both outer stripes are red with paper showing between them.
    const qreal stripe = (kCardW + 4) / 7.0;
    for (int i = 0; i < 7; i += 2) {
        p.fillRect(QRectF(-2 + i * stripe, 40, stripe, 42), ink::kRed);
    }
    p.setPen(QPen(QColor(120, 20, 20, 120), 0.5));
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(-2 + i * stripe, 40), QPointF(-2 + i * stripe, 82));
    // Swagged top edge with ties.
    QPainterPath rope;
    rope.moveTo(-2, 40);
    // Four swags, each 16 units wide, dip to y 43 between knots at x 14, 30, 46 and 62; the last
    // knot lies just past the right edge.
    for (int i = 0; i < 4; ++i) rope.quadTo(6 + i * 16, 46, 14 + i * 16, 40);
    Stroke(p, rope, 1.6, ink::kBlack);
    for (int i = 0; i < 4; ++i) {
        const QPointF knot(14 + i * 16, 40);
        Disc(p, knot, 1.3, ink::kGold, ink::kBlack);
        p.setPen(QPen(ink::kGold, 0.8));
        p.drawLine(knot, knot + QPointF(-1, 6));
        p.drawLine(knot, knot + QPointF(1, 6));
    }
    // The paper disc with its black ring is drawn under the cherry crest, so the crest stands
    // clear of the stripes.
    Disc(p, {30, 62}, 9.5, ink::kPaper, ink::kBlack, 1.0);
    Blossom(p, {30, 62}, 7, kCherryPetal, kCherryEdge, ink::kRed, 0, true);
}

}  // namespace

void DrawSakura(QPainter& p, int rank) {
    if (rank == 0) {
        // The gradient covers only the upper 44 units, since the curtain drawn last covers the
        // card from y 40 down.
        FillGradient(p, {0, 0, kCardW, 44}, QColor(255, 232, 236), ink::kPaper);
        Branch(p, {{-2, 36}, {20, 26}, {40, 24}, {62, 14}}, 3.5, ink::kBark);
        CherryCluster(p, {12, 16}, 12, 11, 4);
        CherryCluster(p, {44, 14}, 13, 12, 5);
        CherryCluster(p, {30, 32}, 9, 7, 6);
        Curtain(p);
        return;
    }
    CloudBand(p, 64, 80, QColor(238, 120, 150), rank * 5);
    // The top band starts at -4, so part of its upper row lies outside the face and is clipped.
    // Both bands come before Mirror and are not flipped.
    CloudBand(p, -4, 6, QColor(238, 120, 150), rank * 2);
    if (rank == 3) Mirror(p);
    CherryTree(p);
    if (rank == 1) Ribbon(p, {31, 12}, 12, 48, RibbonKind::kRed, QStringLiteral("みよしの"));
}

}  // namespace hana::cardgen
