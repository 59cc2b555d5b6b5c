#include "ui/fuda_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/card_sheet.h"

namespace hana {

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

FudaBox::FudaBox(int index, QColor background, QWidget* parent)
    : QWidget(parent), index_(index), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FudaBox::SetBoxSize(int width, int height) {
    resize(width, height);
    const double dpr = devicePixelRatioF();
    image_ = QImage(static_cast<int>(std::ceil(width * dpr)),
                    static_cast<int>(std::ceil(height * dpr)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    Clear();
}

void FudaBox::Clear() {
    image_.fill(background_);
}

void FudaBox::Fill(const QRect& rect, QColor colour) {
    QPainter p(&image_);
    p.fillRect(rect, colour);
}

void FudaBox::DrawFuda(int code, QPoint at) {
    DrawFudaScaled(code, QRect(at, QSize(kFudaW, kFudaH)));
}

void FudaBox::DrawFudaScaled(int code, const QRect& target) {
    const int scale = CardSheet::ScaleFor(image_.devicePixelRatio());
    QPainter p(&image_);
    // A same-size copy stays exact; only a stretch or a dense screen needs smoothing.
    const bool stretched = target.size() != QSize(kFudaW, kFudaH) ||
                           image_.devicePixelRatio() != static_cast<double>(scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretched);
    p.drawImage(target, CardSheet::Image(scale), CardSheet::FudaRect(code, scale));
}

void FudaBox::Frame(const QRect& card, QColor colour, int limit) {
    QPainter p(&image_);
    for (int i = 0; i <= limit; ++i) {
        // Ring i: the one-pixel border of the card rectangle shrunk by i on every side.
        const QRect r = card.adjusted(i, i, -i, -i);
        if (r.width() <= 0 || r.height() <= 0) break;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
}

void FudaBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
}

void FudaBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void FudaBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked(index_);
}

void FudaBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked(index_);
}

}  // namespace hana
