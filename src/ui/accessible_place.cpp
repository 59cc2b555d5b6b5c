/*
 * Turns a widget's logical-pixel screen rectangle into the device pixels that assistive tools
 * read, and leaves it unchanged on Wayland. AccessibleScreenRect gathers the position, screen
 * corner and pixel ratio, and ToScreenPixels does the arithmetic.
 */
#include "ui/accessible_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace hana {

QRect ToScreenPixels(const QRect& logical, QPoint screenOrigin, double factor) {
    const auto scaled = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    // Only the offset from the screen's corner is scaled: at factor 1.5, with the screen at x 1920
    // and the widget at x 2020, the result is at 1920 + 150 = 2070.
    const QPoint from = logical.topLeft() - screenOrigin;
    return QRect(screenOrigin + QPoint(scaled(from.x()), scaled(from.y())),
                 QSize(scaled(logical.width()), scaled(logical.height())));
}

QRect AccessibleScreenRect(const QWidget& widget) {
    const QRect logical(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    // Wayland's tools read positions in the compositor's logical pixels: nothing to do.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return logical;
    const QScreen* screen = widget.screen();
    // With no screen the origin is (0, 0), so the whole position is scaled.
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    return ToScreenPixels(logical, origin, widget.devicePixelRatioF());
}

}  // namespace hana
