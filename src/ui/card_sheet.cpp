#include "ui/card_sheet.h"

namespace hana {

namespace {

QImage Load(const char* path) {
    QImage image(QString::fromLatin1(path));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

}  // namespace

// Each density's image is decoded on first use, so an ordinary screen never holds the 2x one.
const QImage& CardSheet::Image(int scale) {
    if (scale > 1) {
        static const QImage two = Load(":/cards/fuda@2x.png");
        return two;
    }
    static const QImage one = Load(":/cards/fuda.png");
    return one;
}

const QImage& CardSheet::OyaMarkImage(int scale) {
    if (scale > 1) {
        static const QImage two = Load(":/cards/oyamark@2x.png");
        return two;
    }
    static const QImage one = Load(":/cards/oyamark.png");
    return one;
}

}  // namespace hana
