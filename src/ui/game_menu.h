#pragma once

#include <QObject>
#include <functional>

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
};

}  // namespace hana
