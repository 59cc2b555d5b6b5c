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

// One card drawn at the icon's own size, for menus and title bars: three fanned faces
// shrunk to 16 px are a blur. The full moon over the black hill, without its grass, reads
// as a hanafuda card at any size.
QImage MoonCard(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing);
    const int margin = std::max(1, size / 24);
    const int height = size - 2 * margin;
    const int width = std::max(1, static_cast<int>(height * kCardW / kCardH + 0.5));
    p.translate((size - width) / 2, margin);
    p.scale(width / kCardW, height / kCardH);
    // The black edge stays at least a pixel wide, so the card stands out on any panel.
    const qreal edge = std::max(2.0, kCardW / width);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, kCardW, kCardH), 5, 5);
    p.fillPath(card, ink::kBlack);
    QPainterPath face;
    face.addRoundedRect(QRectF(edge, edge, kCardW - 2 * edge, kCardH - 2 * edge), 4, 4);
    p.setClipPath(face);
    FillGradient(p, {0, 0, kCardW, kCardH}, QColor(226, 40, 30), QColor(250, 120, 60));
    Disc(p, {30, 27}, 17, QColor(255, 252, 236));
    Hill(p, 30, 50, ink::kBlack);
    return image;
}

}  // namespace

QImage AppIcon(int size) {
    if (size <= kLargestSmallIcon) return MoonCard(size);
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
