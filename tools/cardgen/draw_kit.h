// Shared drawing pieces for the card faces. Every card is drawn in 60 x 80 logical
// units; the caller scales the painter for the high-density sheet.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace hana::cardgen {

inline constexpr qreal kCardW = 60;
inline constexpr qreal kCardH = 80;

// The palette the months share, so that the same red reads as the same red everywhere.
namespace ink {
inline const QColor kBlack(28, 24, 24);
inline const QColor kPaper(248, 242, 226);
inline const QColor kRed(206, 32, 36);
inline const QColor kDeepRed(150, 18, 24);
inline const QColor kPink(246, 170, 190);
inline const QColor kPurple(120, 70, 170);
inline const QColor kLeaf(46, 122, 64);
inline const QColor kDarkLeaf(24, 78, 44);
inline const QColor kBark(74, 46, 30);
inline const QColor kGold(236, 190, 40);
inline const QColor kRibbonBlue(58, 56, 168);
}  // namespace ink

enum class RibbonKind { kRed, kBlue, kWillow };

// Flips the drawing left to right, so a month's second chaff card mirrors the first.
void Mirror(QPainter& p);

void FillGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// A band with a gently waving upper edge that fills the card from `top` down.
void GroundBand(QPainter& p, qreal top, qreal wave, const QColor& c);

// A band of scalloped cloud (kasumi) between y0 and y1.
void CloudBand(QPainter& p, qreal y0, qreal y1, const QColor& c, qreal phase = 0);

// A rounded dark hill rising from the bottom edge to its peak at (peakX, peakY).
void Hill(QPainter& p, qreal peakX, qreal peakY, const QColor& c);

void Stroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& c);

// A smooth branch through the given points, thinning towards its end.
void Branch(QPainter& p, std::initializer_list<QPointF> pts, qreal width, const QColor& c);

void Disc(QPainter& p, QPointF c, qreal r, const QColor& fill, const QColor& edge = Qt::transparent,
          qreal edgeWidth = 0.6);

// Five rounded petals; `notched` gives the cleft tips of cherry petals.
void Blossom(QPainter& p, QPointF c, qreal r, const QColor& petal, const QColor& edge,
             const QColor& centre, qreal angleDeg = 0, bool notched = false);

// An almond-shaped leaf from `base` pointing at angleDeg (0 = right, 90 = down).
void Leaf(QPainter& p, QPointF base, qreal angleDeg, qreal length, qreal width, const QColor& fill,
          const QColor& vein);

void MapleLeaf(QPainter& p, QPointF c, qreal size, qreal angleDeg, const QColor& fill);

// Rows of narrow radial petals around a small centre.
void Chrysanthemum(QPainter& p, QPointF c, qreal r, const QColor& petal, const QColor& edge);

// A clump of pine needles: a dark dome combed with fine strokes.
void PineTuft(QPainter& p, QPointF c, qreal w, qreal h);

// A hanging ribbon (tanzaku): its top centre at `top`, leaning by angleDeg; text, if any,
// is written down the ribbon.
void Ribbon(QPainter& p, QPointF top, qreal angleDeg, qreal length, RibbonKind kind,
            const QString& text = QString());

// Straight rain lines over the whole card.
void Rain(QPainter& p, const QColor& c, qreal slant, int seed);

// A clip path for the card face inside its black edge.
QPainterPath FacePath();

}  // namespace hana::cardgen
