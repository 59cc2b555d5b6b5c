#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/game.h"
#include "core/menu_flow.h"
#include "core/table.h"

namespace hana {

class Form1;

// The game menu's questions as message boxes over the card table.
class QtMenuDialogs final : public MenuDialogs {
  public:
    explicit QtMenuDialogs(Form1& form) : form_(form) {}

    bool SavedDataWarning() override;
    bool RunningGameWarning() override;
    SaveAnswer SaveQuestion() override;
    void SetResumeItemEnabled(bool enabled) override;
    void FileError(const std::string& text) override;

  private:
    Form1& form_;
};

// The sage label from the dekiyaku names and the teyaku table from the teyaku rules.
class GameResumeSteps final : public ResumeSteps {
  public:
    std::string NewDekiyakuNames(const Game& game, int player) override;
    void TeyakuRestore(Game& game, Table& table) override;
};

// The game menu's new-game and resume commands and the guard on closing the main window.
// "終了(&Q)" closes the window, so quitting and the close box ask the same question.
class GameMenu final : public QObject {
    Q_OBJECT
  public:
    // newGame runs the new game itself once the confirmations have passed.
    GameMenu(Form1& form, Game& game, Table& table, ProgressFile& progress, ResumeSteps& steps,
             std::function<void()> newGame);

    void NewGameClick();
    void ResumeClick();

    // The desktop session ends or the program is told to stop: a game under way is saved
    // as "終了(&Q)" → はい saves it, without a question, and the program ends at once.
    // While the game waits for the human's card, that game is saved. Anywhere else (the
    // computers' turns, the field choice, a question, a result or teyaku window, the next
    // deal) the game is saved as it stood when the human's last move began, and resumes
    // from there; after the last month's settlement, which has written the statistics,
    // nothing is saved.
    void EndWithoutAsking();

    // The human is about to move: the state the game resumes from if it must end before
    // it waits for the human again. Kept only while the game waits for the human's card.
    void MarkResumePoint();

    // How the program ends from inside a running turn, where no event loop may be left to
    // unwind: at once, by default. Tests put their own.
    void SetImmediateEnd(std::function<void(int)> end) { immediateEnd_ = std::move(end); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form1& form_;
    Game& game_;
    Table& table_;
    ProgressFile& progress_;
    ResumeSteps& steps_;
    std::function<void()> newGame_;
    QtMenuDialogs dialogs_;

    // A close that came while the game could not stop, carried out once it can: Ask puts
    // the save question, Silent saves without one.
    enum class PendingEnd { None, Ask, Silent };
    // The game waits for the human's card, or there is none: it can be saved or left.
    bool GameCanStop() const;
    void PendingEndTry();
    PendingEnd pending_ = PendingEnd::None;
    QTimer pendingTimer_;
    bool endDecided_ = false;  // the next close goes through without a question
    std::optional<Game> resumePoint_;
    std::function<void(int)> immediateEnd_;
};

}  // namespace hana
