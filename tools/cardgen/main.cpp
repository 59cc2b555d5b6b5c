// Draws the card sheet: 12 columns (months) by 4 rows (rank in month) of 60 x 80 cards,
// and the dealer mark, each also at twice the size for high-density screens.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

void DrawCard(QPainter& p, int code) {
    const QRectF r(0, 0, 60, 80);
    p.fillRect(r, QColor::fromHsv((code / 4) * 30, 90, 240));
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawText(r, Qt::AlignCenter, QString::number(code / 4 + 1) + "-" + QString::number(code % 4));
}

QImage Sheet(int scale) {
    QImage image(720 * scale, 320 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int code = 0; code < 48; ++code) {
        p.save();
        p.scale(scale, scale);
        p.translate((code / 4) * 60, (code % 4) * 80);
        DrawCard(p, code);
        p.restore();
    }
    return image;
}

QImage OyaMark(int scale) {
    QImage image(31 * scale, 33 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 2, 29, 29));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 31, 33), Qt::AlignCenter, QString::fromUtf8("親"));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Sheet(1).save(dir.filePath("fuda.png")) &&
                    Sheet(2).save(dir.filePath("fuda@2x.png")) &&
                    OyaMark(1).save(dir.filePath("oyamark.png")) &&
                    OyaMark(2).save(dir.filePath("oyamark@2x.png"));
    return ok ? 0 : 1;
}
