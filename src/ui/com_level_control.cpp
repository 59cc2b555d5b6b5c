#include "ui/com_level_control.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include "search/strong_decider.h"
#include "store/config_file.h"
#include "ui/file_error_box.h"
#include "ui/form1.h"
#include "ui/qt_table.h"

namespace hana {

namespace {

// What the search answers for the human's seat: a hand slot, a field slot, or 1/0 for
// sage/stop; -1 with nothing to answer.
struct HintAnswer {
    SeatDecision::Kind kind = SeatDecision::Kind::Tefuda;
    int choice = -1;
};

// The hint's frame: a colour no player uses.
constexpr Rgb kHintColor{0, 96, 255};

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

SearchResult SearchOffThread(const QWidget& window, const SeatView& view,
                             const SeatDecision& decision, SearchParams params) {
    std::atomic<bool> cancel{!window.isVisible()};
    std::atomic<bool> done{false};
    params.cancel = &cancel;
    SearchResult result;
    std::thread worker([&] {
        result = Search(view, decision, params);
        done = true;
    });
    while (!done.load()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
        // Closed while thinking: nobody waits for the answer any more.
        if (!window.isVisible()) cancel = true;
    }
    worker.join();
    return result;
}

ComLevelControl::ComLevelControl(Form1& form, QtTable& table, const Game& game,
                                 Random* mistakes)
    : QObject(&form),
      form_(form),
      table_(table),
      game_(game),
      decider_(mistakes != nullptr ? *mistakes : mistakes_, DefaultSearchParams(ClockSeed())) {
    decider_.SetLevel(ConfigRead(game.AppPath).level);
    decider_.Strong().runner = [this](const SeatView& view, const SeatDecision& decision,
                                      const SearchParams& params) {
        return SearchOffThread(form_, view, decision, params);
    };

    // Under the options menu, after the display speed.
    QMenu* options = form.menus[1];
    auto* levels =
        new QMenu(QCoreApplication::translate("ComLevelControl", "相手の強さ(&L)"), options);
    const std::array<QString, 3> names{
        QCoreApplication::translate("ComLevelControl", "やさしい(&E)"),
        QCoreApplication::translate("ComLevelControl", "ふつう(&N)"),
        QCoreApplication::translate("ComLevelControl", "強い(&S)")};
    for (int i = 0; i < 3; ++i) {
        QAction* item = levels->addAction(names[i]);
        item->setCheckable(true);
        item->setChecked(static_cast<int>(decider_.Level()) == i);
        levelItems[i] = item;
        // Kept one of three by SetLevel, drawn as a check mark rather than a radio dot.
        connect(item, &QAction::triggered, this, [this, i] { SetLevel(static_cast<ComLevel>(i)); });
    }
    const QList<QAction*> items = options->actions();
    const int speed = items.indexOf(form.SpeedItem);
    QAction* before = speed >= 0 && speed + 1 < items.size() ? items[speed + 1] : nullptr;
    options->insertMenu(before, levels);

    // In the game menu before "終了"; the key works while the menus are shut for a turn.
    QMenu* gameMenu = form.menus[0];
    hintItem = new QAction(QCoreApplication::translate("ComLevelControl", "ヒント(&T)"), gameMenu);
    // Shown beside the item and read as its key, not as part of its name; the table's own
    // shortcut below answers H, so this one acts only inside the open menu.
    hintItem->setShortcut(QKeySequence(Qt::Key_H));
    hintItem->setShortcutContext(Qt::WidgetShortcut);
    const QList<QAction*> gameItems = gameMenu->actions();
    const int quit = gameItems.indexOf(form.QuitItem);
    QAction* beforeQuit = quit > 0 ? gameItems[quit - 1] : form.QuitItem;
    gameMenu->insertAction(beforeQuit, hintItem);
    gameMenu->insertSeparator(hintItem);
    // Offered only while the table waits for the human's card (the key also answers a
    // field choice or the sage question, when the menus are shut).
    connect(gameMenu, &QMenu::aboutToShow, this,
            [this] { hintItem->setEnabled(game_.GameState == kStatePlaying && !hinting_); });
    connect(hintItem, &QAction::triggered, this, &ComLevelControl::Hint);
    auto* key = new QShortcut(QKeySequence(Qt::Key_H), &form);
    connect(key, &QShortcut::activated, this, &ComLevelControl::Hint);

    // The sage question is a box of its own: the key is set on it while it is open.
    table_.onSageAsk = [this](QMessageBox* box) {
        sageBox_ = box;
        if (box == nullptr) return;
        auto* sageKey = new QShortcut(QKeySequence(Qt::Key_H), box);
        connect(sageKey, &QShortcut::activated, this, &ComLevelControl::Hint);
    };
}

ComLevelControl::~ComLevelControl() {
    table_.onSageAsk = nullptr;
}

void ComLevelControl::SetLevel(ComLevel level) {
    decider_.SetLevel(level);
    for (int i = 0; i < 3; ++i) levelItems[i]->setChecked(static_cast<int>(level) == i);
    // Read, changed and written whole: the file holds other settings too.
    ConfigRecord record = ConfigRead(game_.AppPath);
    if (record.level == level) return;
    record.level = level;
    const FileResult written = ConfigWrite(game_.AppPath, record);
    if (!written.ok()) FileErrorBox(&form_, written.error);
}

void ComLevelControl::ShowTip(QWidget* at, const QString& text) {
    QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), text, at, QRect(), 4000);
}

void SageHintShow(QMessageBox& box, bool sage) {
    box.setInformativeText(
        sage ? QCoreApplication::translate("ComLevelControl", "ヒント：下げる（はい）")
             : QCoreApplication::translate("ComLevelControl", "ヒント：止める（いいえ）"));
    // One line: a narrow box would break the answer in the middle of its word.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setWordWrap(false);
    // Enter follows the hint: the preferred answer is the default and has the focus.
    QPushButton* preferred = qobject_cast<QPushButton*>(
        box.button(sage ? QMessageBox::Yes : QMessageBox::No));
    if (preferred != nullptr) {
        box.setDefaultButton(preferred);
        preferred->setFocus(Qt::OtherFocusReason);
    }
    box.adjustSize();
}

void ComLevelControl::Hint() {
    if (hinting_) return;
    const bool sageOpen = sageBox_ != nullptr;
    int s1 = -1;
    int s2 = -1;
    if (!sageOpen && game_.GameState == kStateChooseField) {
        const auto offered = table_.OfferedBafuda();
        s1 = offered.first;
        s2 = offered.second;
    }
    if (!sageOpen && game_.GameState != kStatePlaying && s1 < 0) return;
    hinting_ = true;
    hintItem->setEnabled(false);
    // A card played while the hint thinks makes its answer stale.
    const auto moment = std::tuple(game_.TukiNo, game_.YamaCount, game_.GameState);
    // The same fair view as a computer seat's, for seat 0, and the same time.
    SearchParams params = DefaultSearchParams(ClockSeed());
    // Both computer seats play the level in force; a searching one follows no known policy.
    const ComLevel level = decider_.Level();
    const SeatPolicy computers = level == ComLevel::Normal ? SeatPolicy::Rule
                                 : level == ComLevel::Easy ? SeatPolicy::Easy
                                                           : SeatPolicy::Unknown;
    params.policies = {SeatPolicy::Unknown, computers, computers};
    const HintAnswer hint = [&] {
        HintAnswer answer;
        SeatDecision decision;
        if (sageOpen) {
            decision.kind = SeatDecision::Kind::Sage;
        } else if (s1 >= 0) {
            decision = BafudaDecisionOf(game_, 0, s1, s2);
            if (decision.card == kNoFuda) return answer;
        }
        answer.kind = decision.kind;
        answer.choice = SearchOffThread(form_, SeatViewOf(game_, 0), decision, params).choice;
        return answer;
    }();
    hinting_ = false;
    hintItem->setEnabled(true);
    if (hint.choice < 0 || !form_.isVisible()) return;
    if (moment != std::tuple(game_.TukiNo, game_.YamaCount, game_.GameState)) return;

    switch (hint.kind) {
        case SeatDecision::Kind::Tefuda:
            if (game_.GameState != kStatePlaying) return;  // the moment has passed
            table_.FudaFrame(CardBox::Tefuda(0, hint.choice), kHintColor, 2);
            form_.MarkTefuda(hint.choice);
            ShowTip(form_.myTefudas[hint.choice],
                    QCoreApplication::translate("ComLevelControl", "ヒント：この札を出す"));
            break;
        case SeatDecision::Kind::Bafuda:
            if (game_.GameState != kStateChooseField) return;
            table_.FudaFrame(CardBox::Bafuda(hint.choice), kHintColor, 3);
            form_.MarkChoice(hint.choice);
            ShowTip(form_.Bafuda[hint.choice],
                    QCoreApplication::translate("ComLevelControl", "ヒント：この札を取る"));
            break;
        case SeatDecision::Kind::Sage:
            if (sageBox_ == nullptr) return;
            SageHintShow(*sageBox_, hint.choice == 1);
            break;
    }
}

}  // namespace hana
