#include "app_icon.h"

#include <QPainter>
#include <algorithm>

#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {

namespace {

// The fan drawn large, cropped to what it covers.
QImage Fan() {
    constexpr int kCanvas = 1024;
    constexpr qreal kScale = 8;
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.translate(kCanvas / 2.0, kCanvas * 0.9);
    p.scale(kScale, kScale);
    // Pine with crane, cherry with curtain, and paulownia with phoenix on top, fanned about
    // a point below the cards as a hand is held.
    constexpr int kCodes[] = {0, 8, 44};
    constexpr qreal kAngles[] = {-20, 0, 20};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.rotate(kAngles[i]);
        p.translate(-kCardW / 2, -kCardH - 10);
        DrawCardFace(p, kCodes[i]);
        p.restore();
    }
    p.end();
    int left = kCanvas, top = kCanvas, right = -1, bottom = -1;
    for (int y = 0; y < kCanvas; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < kCanvas; ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

QImage AppIcon(int size) {
    static const QImage fan = Fan();
    // A small margin, as icon themes leave round their artwork.
    const int inner = std::max(1, size - 2 * std::max(1, size / 32));
    const QImage scaled =
        fan.scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return image;
}

}  // namespace hana::cardgen
