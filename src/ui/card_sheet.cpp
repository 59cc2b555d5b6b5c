#include "ui/card_sheet.h"

namespace hana {

namespace {

QImage Load(const char* path) {
    QImage image(QString::fromLatin1(path));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

}  // namespace

const QImage& CardSheet::Image(int scale) {
    static const QImage one = Load(":/cards/fuda.png");
    static const QImage two = Load(":/cards/fuda@2x.png");
    return scale > 1 ? two : one;
}

const QImage& CardSheet::OyaMarkImage(int scale) {
    static const QImage one = Load(":/cards/oyamark.png");
    static const QImage two = Load(":/cards/oyamark@2x.png");
    return scale > 1 ? two : one;
}

}  // namespace hana
