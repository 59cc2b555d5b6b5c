#pragma once

#include <QObject>
#include <array>
#include <string>

#include "core/com_level.h"
#include "core/game.h"
#include "core/random.h"
#include "search/level_decider.h"

class QAction;
class QMessageBox;

namespace hana {

class Form1;
class QtTable;

// The opponents' level and the hint: the setting "相手の強さ" under the options menu (kept
// in the settings file beside Rule), the decider the rules ask for the computer seats, and
// "ヒント" (menu and the H key), which shows what the strong search would do in the
// human's place. A strong seat thinks on a worker thread while the window keeps answering.
class ComLevelControl final : public QObject {
    Q_OBJECT
  public:
    // The easy player's mistakes come from `mistakes` when given (the game record keeps
    // them), else from the clock.
    ComLevelControl(Form1& form, QtTable& table, const Game& game, Random* mistakes = nullptr);
    ~ComLevelControl() override;

    ComDecider& Decider() { return decider_; }
    ComLevel Level() const { return decider_.Level(); }
    // The level chosen from the menu: in force from the next computer decision, and
    // written to the settings file.
    void SetLevel(ComLevel level);

    // Shows the hint for the moment the table is waiting in; does nothing when the human
    // has nothing to decide.
    void Hint();

    std::array<QAction*, 3> levelItems{};  // やさしい, ふつう, 強い
    QAction* hintItem = nullptr;

  private:
    void ShowTip(QWidget* at, const QString& text);

    Form1& form_;
    QtTable& table_;
    const Game& game_;
    ClockRandom mistakes_;
    LevelDecider decider_;
    QMessageBox* sageBox_ = nullptr;  // the human's sage question while it is open
    bool hinting_ = false;
};

// Writes the hint's answer into the human's sage question (true: 下げる) and makes that
// answer the one Enter gives.
void SageHintShow(QMessageBox& box, bool sage);

// Runs one search on a worker thread and waits for it in an event loop, so that the window
// keeps painting and answering; once the main window is closed it stops at once with the
// best answer found so far.
SearchResult SearchOffThread(const QWidget& window, const SeatView& view,
                             const SeatDecision& decision, SearchParams params);

}  // namespace hana
