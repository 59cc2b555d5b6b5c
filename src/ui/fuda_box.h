#pragma once

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/colors.h"

namespace hana {

QColor ToQColor(Rgb colour);

// What a card box says to an assistive tool when it shows no face-up card.
// Asked for each time: the translation is installed after static start-up.
inline QString SpokenEmpty() {
    return QCoreApplication::translate("FudaBox", "空き");
}
inline QString SpokenFaceDown() {
    return QCoreApplication::translate("FudaBox", "裏向きの札");
}
inline QString SpokenNone() {
    return QCoreApplication::translate("FudaBox", "なし");
}

// A card place on the table. Everything is drawn into a backing image, which the widget
// paints whenever it is exposed; Refresh() brings the latest drawing to the screen. The
// image is held at the screen's device pixel ratio; coordinates are logical pixels.
class FudaBox : public QWidget {
    Q_OBJECT
  public:
    FudaBox(int index, QColor background, QWidget* parent = nullptr);

    int Index() const { return index_; }
    // The backing image, device pixels.
    const QImage& Image() const { return Canvas(); }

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

    // Marks painted over the picture, never into it, so the table's own drawing and frames
    // stay as they are. The focus mark shows the card the keys act on; the take mark shows
    // a field card the pointed hand card would take.
    void SetFocusMark(bool on);
    void SetTakeMark(bool on);
    bool FocusMark() const { return focusMark_; }
    bool TakeMark() const { return takeMark_; }

    // What an assistive tool reads for the box: "place：content". The content names a card
    // only where the card lies face up. A change is announced.
    void SetPlace(const QString& place);
    void SetSpoken(const QString& content);
    QString Spoken() const { return spoken_; }
    // The card the box shows face up, -1 for none; kept with the spoken name.
    int ShownCard() const { return shownCard_; }
    void SetShownCard(int code) { shownCard_ = code; }
    // What the box is to an assistive tool: a card picture, or a button where a press acts.
    void SetRole(QAccessible::Role role) { role_ = role; }
    QAccessible::Role Role() const { return role_; }
    // The tooltip text as it would be shown now (empty: none).
    QString Tip() const { return tipSource_ ? tipSource_() : QString(); }
    // Asked for the tooltip text when the pointer rests on the box; empty shows none.
    void SetTipSource(std::function<QString()> source) { tipSource_ = std::move(source); }

  signals:
    void clicked(int index);
    void doubleClicked(int index);
    // The pointer came onto the box (true) or left it.
    void hovered(int index, bool inside);

  protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int index_;
    QColor background_;
    // Made when first drawn into or asked for: until then the box is its background
    // colour, so the empty boxes of a new table cost no picture each at start-up.
    mutable QImage image_;
    QImage& Canvas() const;
    bool pressed_ = false;
    bool focusMark_ = false;
    bool takeMark_ = false;
    QString place_;
    QString spoken_;
    int shownCard_ = -1;
    QAccessible::Role role_ = QAccessible::Graphic;
    std::function<QString()> tipSource_;
    void Announce();
};

}  // namespace hana
