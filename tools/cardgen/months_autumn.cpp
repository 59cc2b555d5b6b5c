// July to September: bush clover, pampas grass and chrysanthemum.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {
namespace {

// ---- 7: bush clover --------------------------------------------------------------------

const QColor kHagiFlower(196, 40, 96);

// An arching spray: a thin stem bowed over, dotted with tiny flowers and paired leaves.
void HagiSpray(QPainter& p, QPointF foot, QPointF bend, QPointF tip) {
    QPainterPath stem(foot);
    stem.quadTo(bend, tip);
    Stroke(p, stem, 1.0, ink::kBark);
    const int n = 9;
    for (int i = 1; i <= n; ++i) {
        // t runs from 0.25 + 0.75 / 9 (about 0.33) to exactly 1.0, so the nine leaf pairs cover
        // the upper three quarters of the stem, the last pair at the tip.
        const qreal t = 0.25 + 0.75 * i / n;
        const QPointF at = stem.pointAtPercent(t);
        // angleAtPercent gives degrees counterclockwise, while rotate turns clockwise on the
        // y-down card. The leaves therefore use -a, set 60 degrees to either side of the stem.
        const qreal a = stem.angleAtPercent(t);
        Leaf(p, at, -a + 60, 5, 2.6, ink::kLeaf, ink::kDarkLeaf);
        Leaf(p, at, -a - 60, 5, 2.6, ink::kLeaf, ink::kDarkLeaf);
        // Odd and even steps put the flower on opposite sides of the stem, each with a smaller,
        // lighter bud below it.
        Disc(p, at + QPointF(i % 2 ? 1.4 : -1.4, 1.6), 1.5, kHagiFlower, kHagiFlower.darker(150),
             0.4);
        Disc(p, at + QPointF(i % 2 ? -0.6 : 0.6, 3.2), 1.1, kHagiFlower.lighter(130));
    }
}

void HagiBush(QPainter& p) {
    // Each foot is at y 84, below the card's bottom edge, so the stems rise from outside the face.
    HagiSpray(p, {10, 84}, {10, 6}, {48, 10});
    HagiSpray(p, {22, 84}, {30, 24}, {58, 34});
    HagiSpray(p, {4, 84}, {-2, 40}, {20, 46});
}

void Boar(QPainter& p) {
    const QColor hide(96, 62, 40);
    const QColor ridge(46, 28, 18);
    p.save();
    // Legs.
    p.setPen(QPen(ridge, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The legs are drawn before the body so that it hides their tops.
    p.drawLine(QPointF(20, 66), QPointF(15, 73));
    p.drawLine(QPointF(24, 66), QPointF(28, 73));
    p.drawLine(QPointF(40, 64), QPointF(36, 73));
    p.drawLine(QPointF(44, 63), QPointF(50, 71));
    QPainterPath body;
    body.moveTo(8, 58);
    body.cubicTo(12, 48, 28, 44, 44, 48);
    body.cubicTo(54, 50, 56, 60, 50, 64);
    body.cubicTo(40, 69, 22, 69, 12, 64);
    body.lineTo(4, 62);
    body.lineTo(5, 58);
    body.closeSubpath();
    p.setPen(QPen(ridge, 0.6));
    p.setBrush(hide);
    p.drawPath(body);
    // Bristled ridge along the back.
    QPainterPath bristle;
    bristle.moveTo(14, 51);
    // The zigzag alternates between 46.5 and 48.5 every 3.6 units. The curve back then closes it
    // along the back.
    for (int i = 0; i < 10; ++i) bristle.lineTo(16 + i * 3.6, (i % 2) ? 46.5 : 48.5);
    bristle.lineTo(52, 53);
    bristle.cubicTo(40, 50, 24, 50, 14, 51);
    p.fillPath(bristle, ridge);
    // Ear, eye, snout and tusk.
    QPainterPath ear;
    ear.moveTo(14, 52);
    ear.lineTo(17, 47);
    ear.lineTo(19, 53);
    p.fillPath(ear, ridge);
    Disc(p, {11, 56}, 0.9, ink::kBlack);
    p.fillRect(QRectF(3.4, 57.5, 1.6, 4.5), ridge);
    p.setPen(QPen(QColor(250, 246, 230), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 61), QPointF(6, 58.5));
    // Tail.
    p.setPen(QPen(ridge, 0.8));
    p.drawLine(QPointF(53, 55), QPointF(57, 52));
    p.restore();
}

}  // namespace

void DrawHagi(QPainter& p, int rank) {
    // Ranks 2 and 3 draw the same bush. Rank 3 is flipped by Mirror, which comes before every draw
    // here, ground band included.
    if (rank == 3) Mirror(p);
    if (rank != 0) GroundBand(p, 74, 1.5, QColor(178, 150, 96));
    if (rank == 0) {
        HagiSpray(p, {4, 84}, {0, 8}, {44, 8});
        HagiSpray(p, {16, 60}, {30, 18}, {60, 26});
        // Rank 0 draws its ground after the sprays and before the boar, so the stems pass behind
        // the ground and the boar stands on it.
        GroundBand(p, 72, 1.5, QColor(178, 150, 96));
        Boar(p);
        return;
    }
    HagiBush(p);
    if (rank == 1) Ribbon(p, {34, 16}, 10, 46, RibbonKind::kRed);
}

namespace {

// ---- 8: pampas grass -------------------------------------------------------------------

// Grass bending over the black hill: pale blades, each with a feathered plume.
void GrassOnHill(QPainter& p, qreal baseY, int seed) {
    for (int i = 0; i < 7; ++i) {
        // Blades sit 8.5 apart, with 0 to 2 units of jitter from seed + i. Their tops rise 0 to 10
        // units above baseY - 6, in steps of 2.5. For seed 0 and i = 1, x is 13.5 and top is baseY
        // - 11.
        const qreal x = 4 + i * 8.5 + ((seed + i) % 3);
        const qreal top = baseY - 6 - ((i * 7 + seed) % 5) * 2.5;
        QPainterPath blade(QPointF(x, 84));
        blade.quadTo(QPointF(x - 1, top + 10), QPointF(x + 5, top));
        Stroke(p, blade, 0.9, QColor(170, 170, 160));
        // The plume is a leaf at the blade's tip, turned 180 degrees from the blade's direction
        // there, so it hangs back along the blade.
        const qreal a = -blade.angleAtPercent(1.0);
        Leaf(p, QPointF(x + 5, top), a + 180, 10, 3.6, QColor(244, 238, 220),
             QColor(180, 170, 150));
    }
}

void Goose(QPainter& p, QPointF c, qreal s) {
    p.save();
    p.translate(c);
    // The path is laid out in ±10 units, so s is the half-span: s = 8 makes a bird 16 units
    // across.
    p.scale(s / 10, s / 10);
    QPainterPath bird;
    bird.moveTo(-10, 0);
    bird.quadTo(-4, -1, 0, 1);
    bird.quadTo(3, -8, 10, -10);  // raised wing
    bird.quadTo(5, -3, 3, 2);
    bird.lineTo(8, 3);
    bird.lineTo(3, 4);
    bird.quadTo(2, 8, 8, 10);  // lowered wing
    bird.quadTo(-1, 8, -2, 3);
    bird.quadTo(-6, 2, -10, 1.5);
    bird.closeSubpath();
    p.fillPath(bird, ink::kBlack);
    p.restore();
}

}  // namespace

void DrawSusuki(QPainter& p, int rank) {
    if (rank == 3) Mirror(p);
    // Rank 3 falls into the default case like rank 2 and differs only by the mirror and by using
    // its rank as the grass seed.
    switch (rank) {
        case 0:
            FillGradient(p, {0, 0, kCardW, kCardH}, QColor(226, 40, 30), QColor(250, 120, 60));
            Disc(p, {30, 24}, 17, QColor(255, 252, 236), QColor(220, 200, 150), 0.8);
            Hill(p, 30, 44, ink::kBlack);
            GrassOnHill(p, 58, 0);
            break;
        case 1:
            FillGradient(p, {0, 0, kCardW, kCardH}, QColor(250, 210, 110), QColor(240, 150, 70));
            Goose(p, {16, 14}, 8);
            Goose(p, {34, 22}, 8);
            Goose(p, {50, 12}, 7);
            Hill(p, 36, 46, ink::kBlack);
            GrassOnHill(p, 58, 2);
            break;
        default:
            Hill(p, 22, 30, ink::kBlack);
            GrassOnHill(p, 46, rank);
            break;
    }
}

namespace {

// ---- 9: chrysanthemum ------------------------------------------------------------------

const QColor kKikuYellow(246, 196, 36);
const QColor kKikuEdge(180, 110, 10);

void KikuPlant(QPainter& p, QPointF flower, qreal r, const QColor& petal) {
    // The stem starts 4 units left of the flower at y 84, below the card, and curves up into it.
    // The flower is drawn last so it covers the stem's end.
    QPainterPath stem(QPointF(flower.x() - 4, 84));
    stem.quadTo(QPointF(flower.x() + 4, flower.y() + 20), flower);
    Stroke(p, stem, 1.2, ink::kDarkLeaf);
    // The leaves at the stem's middle and at 70% point up-left (-150) and up-right (-30).
    Leaf(p, stem.pointAtPercent(0.5), -150, 9, 5, ink::kLeaf, ink::kDarkLeaf);
    Leaf(p, stem.pointAtPercent(0.7), -30, 9, 5, ink::kLeaf, ink::kDarkLeaf);
    Chrysanthemum(p, flower, r, petal, kKikuEdge);
}

void SakeCup(QPainter& p) {
    // A red lacquer cup tipped towards the viewer, 寿 in gold inside.
    const QRectF rim(10, 40, 40, 22);
    QPainterPath foot;
    foot.moveTo(22, 66);
    foot.lineTo(38, 66);
    foot.lineTo(40, 72);
    foot.lineTo(20, 72);
    foot.closeSubpath();
    p.fillPath(foot, ink::kDeepRed);
    QPainterPath outside;
    outside.moveTo(rim.left(), rim.center().y());
    outside.cubicTo(rim.left() + 4, 70, rim.right() - 4, 70, rim.right(), rim.center().y());
    outside.closeSubpath();
    p.fillPath(outside, ink::kDeepRed);
    // The radial gradient is centred up and left of the rim's centre. The rim ellipse is drawn
    // after the foot and the outer bowl, with a gold outline.
    QRadialGradient g(rim.center() - QPointF(5, 4), 22);
    g.setColorAt(0, QColor(236, 60, 50));
    g.setColorAt(1, ink::kRed.darker(115));
    p.setPen(QPen(ink::kGold, 1.1));
    p.setBrush(g);
    p.drawEllipse(rim);
    QFont f(QStringLiteral("IPAPMincho"));
    f.setPixelSize(15);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.setPen(ink::kGold);
    p.drawText(rim, Qt::AlignCenter, QStringLiteral("寿"));
}

}  // namespace

void DrawKiku(QPainter& p, int rank) {
    if (rank == 3) Mirror(p);
    // Rank 0 puts its mist across the middle, behind the flowers and the cup. The other ranks lay
    // it along the bottom, with a phase of rank * 4.
    if (rank == 0) {
        CloudBand(p, 24, 36, QColor(250, 210, 110), 2);
        KikuPlant(p, {14, 14}, 10, kKikuYellow);
        KikuPlant(p, {44, 22}, 11, QColor(250, 246, 232));
        SakeCup(p);
        return;
    }
    CloudBand(p, 66, 80, QColor(250, 210, 110), rank * 4);
    KikuPlant(p, {18, 50}, 12, kKikuYellow);
    // Rank 2 turns the upper-right flower white, so it differs from rank 3 by more than the
    // mirror.
    KikuPlant(p, {44, 18}, 11, rank == 2 ? QColor(250, 246, 232) : kKikuYellow);
    KikuPlant(p, {14, 16}, 7, QColor(250, 246, 232));
    if (rank == 1) Ribbon(p, {33, 14}, 10, 46, RibbonKind::kBlue);
}

}  // namespace hana::cardgen
