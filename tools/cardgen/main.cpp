// Draws the card sheet: 12 columns (months) by 4 rows (rank in month) of 60 x 80 cards,
// and the dealer mark, each also at twice the size for high-density screens.
// With --icons DIR ID SIZE...: the menu icons, DIR/SIZExSIZE/apps/ID.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "app_icon.h"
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
    if (QString::fromLatin1(argv[1]) == QLatin1String("--icons")) {
        if (argc < 5) return 2;
        const QString id = QString::fromLocal8Bit(argv[3]);
        for (int i = 4; i < argc; ++i) {
            const int size = QString::fromLatin1(argv[i]).toInt();
            if (size <= 0) return 2;
            const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
            if (!QDir().mkpath(folder)) return 1;
            if (!hana::cardgen::AppIcon(size).save(folder + QLatin1Char('/') + id + QStringLiteral(".png"))) return 1;
        }
        return 0;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Sheet(1).save(dir.filePath("fuda.png")) &&
                    Sheet(2).save(dir.filePath("fuda@2x.png")) &&
                    hana::cardgen::OyaMark(1).save(dir.filePath("oyamark.png")) &&
                    hana::cardgen::OyaMark(2).save(dir.filePath("oyamark@2x.png"));
    return ok ? 0 : 1;
}
