#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "core/colors.h"

namespace hana {

QColor ToQColor(Rgb colour);

// A card place on the table. Everything is drawn into a backing image, which the widget
// paints whenever it is exposed; Refresh() brings the latest drawing to the screen. The
// image is held at the screen's device pixel ratio; coordinates are logical pixels.
class FudaBox : public QWidget {
    Q_OBJECT
  public:
    FudaBox(int index, QColor background, QWidget* parent = nullptr);

    int Index() const { return index_; }
    // The backing image, device pixels.
    const QImage& Image() const { return image_; }

    // Makes the box its size and starts from a cleared picture.
    void SetBoxSize(int width, int height);
    // The whole picture back to the box's own background.
    void Clear();
    void Fill(const QRect& rect, QColor colour);
    // Card `code` 60 x 80 from the sheet with its top-left at `at`.
    void DrawFuda(int code, QPoint at);
    // Card `code` stretched into `target`.
    void DrawFudaScaled(int code, const QRect& target);
    // Outlines of `card`, then of each rectangle one pixel further in: limit + 1 rings.
    void Frame(const QRect& card, QColor colour, int limit);
    void Refresh() { update(); }

  signals:
    void clicked(int index);
    void doubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int index_;
    QColor background_;
    QImage image_;
    bool pressed_ = false;
};

}  // namespace hana
