#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace hana {

// Where an assistive tool finds a widget on the screen. Qt lays widgets out in scaled
// (logical) pixels, but a magnifier or a screen reader on X11 works in the screen's own
// pixels; Qt's bridge hands the logical ones over unchanged, so at 150 % a card would be
// looked for two thirds of the way to where it is.
QRect AccessibleScreenRect(const QWidget& widget);

// The arithmetic: a rectangle of logical pixels on a screen whose top-left corner is
// `screenOrigin` (the same in both kinds of pixel), drawn at `factor` device pixels each.
QRect ToScreenPixels(const QRect& logical, QPoint screenOrigin, double factor);

}  // namespace hana
