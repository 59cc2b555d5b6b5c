/*
 * Renders a rounded vermilion seal, with a pale inner border and one pale character, into a
 * transparent ARGB image of 31 by 33 units times scale. The painter is scaled once, so every
 * coordinate below is in those units whatever scale is.
 */
#include "oya_mark.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "draw_kit.h"

namespace hana::cardgen {

QImage OyaMark(int scale) {
    QImage image(31 * scale, 33 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    // A square vermilion seal with the character cut out in white, as a stamped 判子.
    const QRectF seal(1, 2, 29, 29);
    QPainterPath body;
    body.addRoundedRect(seal, 4, 4);
    // A translucent copy offset 0.6 right and 0.8 down is filled first as a shadow. The 29-unit
    // seal at (1, 2) leaves it room inside the image.
    p.fillPath(body.translated(0.6, 0.8), QColor(90, 20, 10, 110));
    p.fillPath(body, QColor(200, 36, 28));
    p.setPen(QPen(QColor(255, 236, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(seal.adjusted(2.2, 2.2, -2.2, -2.2), 2.2, 2.2);
    QFont f(QStringLiteral("IPAPMincho"));
    f.setPixelSize(21);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(255, 244, 236));
    p.drawText(seal.adjusted(0, 0, 0, 0), Qt::AlignCenter, QStringLiteral("親"));
    return image;
}

}  // namespace hana::cardgen
