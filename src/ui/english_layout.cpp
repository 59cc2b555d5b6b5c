#include "ui/english_layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/language_install.h"
#include "ui/month_result.h"
#include "ui/teyaku_koukai.h"

namespace hana {

namespace {

bool English() {
    return LanguageInForce() == Language::English;
}

void Widen(QWidget* window, int by) {
    const QSize size(window->width() + by, window->height());
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(size);
    } else {
        window->resize(size);
    }
}

// A button as wide as its text needs, its right edge where it was.
void FitButton(QAbstractButton* button) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int needed = QFontMetrics(button->font()).horizontalAdvance(text) + 16;
    if (needed <= button->width()) return;
    const QRect at = button->geometry();
    button->setGeometry(at.right() + 1 - needed, at.top(), needed, at.height());
}

}  // namespace

void OpenColumn(QWidget* window, int at, int by) {
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const QRect place = child->geometry();
        if (place.x() >= at) {
            child->move(place.x() + by, place.y());
        } else if (place.x() + place.width() > at) {
            child->resize(place.width() + by, place.height());
        }
    }
    Widen(window, by);
}

void EnglishLayout(Form1& form) {
    if (!English()) return;
    // The field level ("Zetsuba, bound") takes the room left of it on the bottom line.
    const QRect level = form.Oddslabel[0]->geometry();
    form.Oddslabel[0]->setGeometry(5, level.y(), 150, level.height());
    // A sage of several yaku ("Shichitan, Aotan, Akatan sage") wraps onto a second line,
    // in the gap below the name, above the hand.
    for (QLabel* state : form.SageState) {
        state->setWordWrap(true);
        state->setAlignment(Qt::AlignRight | Qt::AlignTop);
        state->resize(state->width(), 2 * state->height() + 4);
    }
    FitButton(form.SageCanButton);
    const QRect cancel = form.SageCanButton->geometry();
    form.SageCanButton->move(340, cancel.y());  // grows to the right, into free table
    // The score line starts where the month ends and runs to the table's edge, two points
    // smaller: "kan" and "pt" take three times the room of 貫 and 点, and the table cannot
    // grow past the smallest screen the game supports.
    const QRect month = form.TukiHyouzi->geometry();
    const QRect line = form.ProgressResult->geometry();
    const int left = month.right() + 4;
    form.ProgressResult->setGeometry(left, line.y(), line.right() + 8 - left, line.height());
    form.ProgressResult->setFont(NominalFont(kMincho, 12, true));
}

void EnglishLayout(MonthResult& window) {
    if (!English()) return;
    // Wider captions on the left, wider amount columns ("-7 kan 0 pt×4") and a wider name
    // column ("Sage cancelled"); the player names head their columns.
    OpenColumn(&window, 77, 22);
    constexpr int kColumnGrowth = 16;
    for (int i = 0; i < kPlayers; ++i) {
        const QRect cell = window.TorifudaScore[i]->geometry();
        OpenColumn(&window, cell.x() + cell.width() / 2, kColumnGrowth);
    }
    const QRect name = window.DekiyakuCells[3]->geometry();
    OpenColumn(&window, name.x() + name.width() / 2, 56);
    for (int i = 0; i < kPlayers; ++i) {
        const QRect cell = window.TorifudaScore[i]->geometry();
        const QRect head = window.Label1[i]->geometry();
        window.Label1[i]->setGeometry(cell.x(), head.y(), cell.width(), head.height() + 4);
    }
    // The buttons keep their places against the window's right edge, as wide as they read.
    for (QPushButton* button : {window.HelpButton, window.Command1, window.Command2}) {
        const QRect at = button->geometry();
        button->resize(button->width() - 56, at.height());
        button->move(at.x() + 56, at.y());
        FitButton(button);
    }
}

void EnglishLayout(TeyakuKoukai& window) {
    if (!English()) return;
    // The name column ("Nitatesanbon"), its caption, and the totals ("-140 kan").
    OpenColumn(&window, 90, 20);
    for (QLabel* total : window.TeyakuScore) {
        const QRect at = total->geometry();
        OpenColumn(&window, at.x() + at.width() / 2, 10);
    }
}

void EnglishOpenColumn(QWidget* window, int at, int by) {
    if (English()) OpenColumn(window, at, by);
}

void EnglishSokudoLayout(QWidget* dialog) {
    if (!English()) return;
    OpenColumn(dialog, 28, 18);
    if (auto* fast = dialog->findChild<QLabel*>(QStringLiteral("Label2(0)"))) fast->resize(44, 20);
    if (auto* slow = dialog->findChild<QLabel*>(QStringLiteral("Label2(1)"))) {
        slow->resize(46, 20);
        Widen(dialog, 22);
    }
    if (auto* caption = dialog->findChild<QLabel*>(QStringLiteral("Label1"))) {
        const int width = 140;
        caption->setGeometry((dialog->width() - width) / 2, caption->y(), width, caption->height());
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void EnglishRecordRoomLayout(QWidget* room) {
    if (!English()) return;
    // The yaku names ("Nitatesanbon") right of the dividing line.
    OpenColumn(room, 490, 16);
    // The buttons of the bottom row grow to the left; each keeps the gap it had from its
    // right-hand neighbour, so that a wider one never slides under the next.
    QList<QPushButton*> row = room->findChildren<QPushButton*>();
    std::sort(row.begin(), row.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() > b->x(); });
    std::vector<int> gaps(static_cast<std::size_t>(row.size()), 0);
    for (qsizetype i = 1; i < row.size(); ++i)
        gaps[static_cast<std::size_t>(i)] = row[i - 1]->x() - row[i]->geometry().right() - 1;
    for (qsizetype i = 0; i < row.size(); ++i) {
        FitButton(row[i]);
        if (i == 0) continue;
        const int limit = row[i - 1]->x() - gaps[static_cast<std::size_t>(i)];
        const int over = row[i]->geometry().right() + 1 - limit;
        if (over > 0) row[i]->move(row[i]->x() - over, row[i]->y());
    }
}

}  // namespace hana
