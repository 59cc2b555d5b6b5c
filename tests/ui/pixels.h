#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

#include "core/colors.h"

namespace hana::test {

inline QRgb Rgb32(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// Every pixel of `rect` in `image` has the colour.
inline bool AllOf(const QImage& image, const QRect& rect, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour) return false;
        }
    }
    return true;
}

// The smallest rectangle holding every pixel that differs from `background`.
inline QRect PaintedArea(const QImage& image, QRgb background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Mean absolute difference per channel between two images of the same size.
inline double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace hana::test
