#include "ui/fuda_box.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "ui/accessible_place.h"
#include "ui/card_sheet.h"

namespace hana {

namespace {

// A card box as assistive tools see it: its own role, focusable as the keys make it, and
// placed in the screen's pixels.
class FudaBoxAccessible : public QAccessibleWidget {
  public:
    explicit FudaBoxAccessible(FudaBox* box) : QAccessibleWidget(box, box->Role()) {}
    QAccessible::Role role() const override { return Box()->Role(); }
    QRect rect() const override { return AccessibleScreenRect(*Box()); }

  private:
    FudaBox* Box() const { return static_cast<FudaBox*>(widget()); }
};

QAccessibleInterface* FudaBoxFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(FudaBox::staticMetaObject.className())) return nullptr;
    auto* box = qobject_cast<FudaBox*>(object);
    return box != nullptr ? new FudaBoxAccessible(box) : nullptr;
}

}  // namespace

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

FudaBox::FudaBox(int index, QColor background, QWidget* parent)
    : QWidget(parent), index_(index), background_(background) {
    static const bool installed = [] {
        QAccessible::installFactory(FudaBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The keys put the focus on a card so that a screen reader reads it; the mouse does not.
    setFocusPolicy(Qt::TabFocus);
}

void FudaBox::SetBoxSize(int width, int height) {
    resize(width, height);
    image_ = QImage();
}

QImage& FudaBox::Canvas() const {
    if (image_.isNull()) {
        const double dpr = devicePixelRatioF();
        image_ = QImage(static_cast<int>(std::ceil(width() * dpr)),
                        static_cast<int>(std::ceil(height() * dpr)), QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        image_.fill(background_);
    }
    return image_;
}

void FudaBox::Clear() {
    if (!image_.isNull()) image_.fill(background_);
}

void FudaBox::Fill(const QRect& rect, QColor colour) {
    QPainter p(&Canvas());
    p.fillRect(rect, colour);
}

void FudaBox::DrawFuda(int code, QPoint at) {
    DrawFudaScaled(code, QRect(at, QSize(kFudaW, kFudaH)));
}

void FudaBox::DrawFudaScaled(int code, const QRect& target) {
    QImage& canvas = Canvas();
    const int scale = CardSheet::ScaleFor(canvas.devicePixelRatio());
    QPainter p(&canvas);
    // A same-size copy stays exact; only a stretch or a dense screen needs smoothing.
    const bool stretched = target.size() != QSize(kFudaW, kFudaH) ||
                           canvas.devicePixelRatio() != static_cast<double>(scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretched);
    p.drawImage(target, CardSheet::Image(scale), CardSheet::FudaRect(code, scale));
}

void FudaBox::Frame(const QRect& card, QColor colour, int limit) {
    QPainter p(&Canvas());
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

void FudaBox::SetFocusMark(bool on) {
    if (focusMark_ == on) return;
    focusMark_ = on;
    update();
}

void FudaBox::SetTakeMark(bool on) {
    if (takeMark_ == on) return;
    takeMark_ = on;
    update();
}

void FudaBox::SetPlace(const QString& place) {
    place_ = place;
    Announce();
}

void FudaBox::SetSpoken(const QString& content) {
    if (spoken_ == content && !accessibleName().isEmpty()) return;
    spoken_ = content;
    Announce();
}

void FudaBox::Announce() {
    const QString name = spoken_.isEmpty()
                             ? place_
                             : place_ + QCoreApplication::translate("FudaBox", "：") + spoken_;
    if (name == accessibleName()) return;
    setAccessibleName(name);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

bool FudaBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && tipSource_) {
        const QString tip = tipSource_();
        auto* help = static_cast<QHelpEvent*>(event);
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void FudaBox::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit hovered(index_, true);
}

void FudaBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit hovered(index_, false);
}

void FudaBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    const bool marked = takeMark_ || focusMark_;
    // An empty box of its parent's colour lets the parent show through: not painting the
    // forty-odd boxes of a new table is a good part of its start-up.
    const QWidget* under = parentWidget();
    if (image_.isNull() && !marked && under != nullptr && under->autoFillBackground() &&
        under->palette().color(QPalette::Window) == background_) {
        return;
    }
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), background_);
    } else {
        p.drawImage(QPoint(0, 0), image_);
    }
    const QRect card(0, 0, kFudaW, kFudaH);
    if (takeMark_) {
        // A light wash over the card and a small pointer in the free strip below it: the
        // table's frames are solid rings on the card's edge, this is neither.
        p.fillRect(card, QColor(255, 236, 64, 110));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(176, 112, 0), 1));
        p.setBrush(QColor(255, 200, 40));
        const int mid = kFudaW / 2;
        const QPoint tip[] = {{mid, kFudaH + 2}, {mid - 6, kFudaH + 11}, {mid + 6, kFudaH + 11}};
        if (height() >= kFudaH + 12) p.drawPolygon(tip, 3);
    }
    if (focusMark_) {
        // Dotted violet over white, inside the card's edge, so that a coloured frame on the
        // edge stays visible beside it.
        const QRectF ring = QRectF(card).adjusted(5, 5, -5, -5);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3));
        p.drawRect(ring);
        QPen dots(QColor(128, 0, 192), 3, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(ring);
    }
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
