/*
 * Gives screen readers a read-only text view of the help browser. Offsets are raw-text offsets of
 * the browser's document, and every query and change goes through the browser's own text cursor,
 * so the selection and caret on screen follow what the reader asks. ReadableHelpText turns the
 * document's structure markers into newlines or spaces so the text reads as prose.
 * InstallHelpPageAccessible registers the factory once, after which Qt builds this interface for
 * each HelpBrowser.
 */
#include "ui/help_page_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/accessible_place.h"
#include "ui/help_viewer.h"

namespace hana {

// Each character is replaced in place, one for one, so an offset into the readable text is still
// the same offset in the raw text.
QString ReadableHelpText(QString raw) {
    for (QChar& c : raw) {
        switch (c.unicode()) {
            case 0xFDD0:  // start of a table, a cell or a frame
            case 0xFDD1:  // its end
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
                c = u'\n';
                break;
            case QChar::ObjectReplacementCharacter:  // a card picture: its name is beside it
            case QChar::Nbsp:
                c = u' ';
                break;
            default:
                break;
        }
    }
    return raw;
}

namespace {

// Read-only text, as Qt's own text view, with the page's text made readable.
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // The role Qt gives its own text views; state marks it read-only.
    explicit HelpPageAccessible(HelpBrowser* page)
        : QAccessibleWidget(page, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is added; every other kind comes from the widget.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // The value is the whole page, made readable.
        if (t == QAccessible::Value) return ReadableHelpText(Page()->document()->toRawText());
        return QAccessibleWidget::text(t);
    }
    QRect rect() const override { return AccessibleScreenRect(*Page()); }

    // ---- Text
    void selection(int index, int* start, int* end) const override {
        // There is at most one selection, at index 0; other indexes give 0, 0.
        const QTextCursor c = Page()->textCursor();
        *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = Page()->textCursor();
        c.clearSelection();
        Page()->setTextCursor(c);
    }
    // The anchor goes to start and the cursor to end, both clamped, so start after end selects
    // backwards.
    void setSelection(int, int start, int end) override {
        QTextCursor c(Page()->document());
        c.setPosition(Clamp(start));
        c.setPosition(Clamp(end), QTextCursor::KeepAnchor);
        Page()->setTextCursor(c);
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = Page()->textCursor();
        c.setPosition(Clamp(position));
        Page()->setTextCursor(c);
    }
    QString text(int start, int end) const override {
        const QString all = Page()->document()->toRawText();
        // End is clamped to at least start, so the length is never negative.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return ReadableHelpText(all.mid(start, end - start));
    }
    // The document counts a final paragraph separator; it is left out of the text.
    int characterCount() const override { return Page()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor c(Page()->document());
        c.setPosition(Clamp(offset));
        // cursorRect is in viewport coordinates; it is moved into widget coordinates, then scaled
        // to screen pixels.
        QRect r = Page()->cursorRect(c);
        // The cursor rectangle is a thin line, so it takes an average character's width, at least
        // 1.
        r.setWidth(std::max(1, Page()->fontMetrics().averageCharWidth()));
        r.translate(Page()->viewport()->mapTo(Page(), QPoint(0, 0)));
        const QRect page = AccessibleScreenRect(*Page());
        // Screen width over widget width: a 400-wide widget shown 800 wide gives 2, so a point at
        // 10, 20 lands 20, 40 from the page's top-left. A zero-width widget uses 1.
        const double factor = Page()->width() > 0 ? double(page.width()) / Page()->width() : 1;
        return QRect(page.topLeft() + QPoint(int(r.x() * factor), int(r.y() * factor)),
                     QSize(int(r.width() * factor), int(r.height() * factor)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QRect page = AccessibleScreenRect(*Page());
        const double factor = Page()->width() > 0 ? double(page.width()) / Page()->width() : 1;
        // The reverse of characterRect: screen point to widget pixels, then into the viewport.
        const QPoint local((point - page.topLeft()) / factor);
        return Page()->cursorForPosition(Page()->viewport()->mapFrom(Page(), local)).position();
    }
    void scrollToSubstring(int start, int end) override {
        // Selecting the range moves the cursor to its end, which is then scrolled into view.
        setSelection(0, start, end);
        Page()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    HelpBrowser* Page() const { return static_cast<HelpBrowser*>(widget()); }
    int Clamp(int position) const { return std::clamp(position, 0, characterCount()); }
};

QAccessibleInterface* HelpPageFactory(const QString& className, QObject* object) {
    // Returning null for other classes leaves them to Qt's other factories.
    if (className != QLatin1String(HelpBrowser::staticMetaObject.className())) return nullptr;
    auto* page = qobject_cast<HelpBrowser*>(object);
    return page != nullptr ? new HelpPageAccessible(page) : nullptr;
}

}  // namespace

void InstallHelpPageAccessible() {
    // A static initialiser, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(HelpPageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace hana
