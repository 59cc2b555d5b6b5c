// Draws the card sheet: 12 columns (months) by 4 rows (rank in month) of 60 x 80 cards,
// and the dealer mark, each also at twice the size for high-density screens.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "draw_kit.h"
#include "months.h"
#include "oya_mark.h"

namespace {

QImage Sheet(int scale) {
    using namespace hana::cardgen;
    QImage image(720 * scale, 320 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    for (int code = 0; code < 48; ++code) {
        p.save();
        p.scale(scale, scale);
        p.translate((code / 4) * kCardW, (code % 4) * kCardH);
        DrawCardFace(p, code);
        p.restore();
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Sheet(1).save(dir.filePath("fuda.png")) &&
                    Sheet(2).save(dir.filePath("fuda@2x.png")) &&
                    hana::cardgen::OyaMark(1).save(dir.filePath("oyamark.png")) &&
                    hana::cardgen::OyaMark(2).save(dir.filePath("oyamark@2x.png"));
    return ok ? 0 : 1;
}
