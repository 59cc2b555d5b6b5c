#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace hana::test {

// Kana, kanji, CJK punctuation and the full- and half-width forms: what an English
// screen must not show unless the player typed it.
inline bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

namespace detail {

inline void Check(QStringList& found, const QString& where, const QString& text,
                  const QStringList& allowed) {
    QString rest = text;
    for (const QString& a : allowed) rest.remove(a);
    if (HasJapanese(rest)) found << where + QStringLiteral(": ") + text;
}

inline void CheckActions(QStringList& found, const QString& where, const QList<QAction*>& actions,
                         const QStringList& allowed) {
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator()) continue;
        const QString at = where + QStringLiteral(" > ") + action->text();
        for (const QString& text :
             {action->text(), action->toolTip(), action->statusTip(), action->whatsThis()})
            Check(found, at, text, allowed);
        if (QMenu* menu = action->menu()) {
            Check(found, at, menu->title(), allowed);
            CheckActions(found, at, menu->actions(), allowed);
        }
    }
}

}  // namespace detail

// Every text of `window` that a player sees or an assistive tool reads, which holds
// Japanese once the `allowed` texts (the player's own name, a language's own name) are
// taken out: the window's title, and for each widget shown in it its text, tooltip,
// accessible name and description and what its accessible interface reports, and the
// menus and items of its actions, each named by where it was found.
inline QStringList JapaneseTexts(QWidget* window, const QStringList& allowed = {}) {
    QStringList found;
    detail::Check(found, QStringLiteral("title"), window->windowTitle(), allowed);
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w != window && !w->isVisibleTo(window)) continue;
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        QStringList texts{w->toolTip(), w->accessibleName(), w->accessibleDescription(),
                          w->statusTip(), w->whatsThis()};
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
        if (auto* line = qobject_cast<QLineEdit*>(w)) texts << line->placeholderText();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                        QAccessible::Value, QAccessible::Help})
                texts << a->text(t);
        }
        for (const QString& text : texts) detail::Check(found, where, text, allowed);
        detail::CheckActions(found, where, w->actions(), allowed);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace hana::test

#define QVERIFY_NO_JAPANESE(window, allowed)                                        \
    do {                                                                            \
        const QStringList japanese = ::hana::test::JapaneseTexts(window, allowed);  \
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n')))); \
    } while (false)
