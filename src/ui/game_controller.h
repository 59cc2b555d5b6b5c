#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "core/game.h"
#include "core/ports.h"
#include "core/random.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/table.h"
#include "play/game_month_steps.h"

namespace hana {

class Form1;
class KifuRecorder;

// Runs a game behind the table: owns chance, the month steps and the ports, and turns the
// window's clicks and commands into the rules' calls.
class GameController : public QObject {
    Q_OBJECT
  public:
    // Chance comes from the clock unless a test hands in its own.
    GameController(Game& game, Table& table, SettingsStore& settings, RecordStore& records,
                   Random* random = nullptr);

    // Hand and field clicks and "下げの取消"; the game menu calls NewGame.
    void Connect(Form1& form);

    Ports& ports() { return ports_; }
    // Who decides for the computer seats from now on (none: the rule-based player).
    void SetComDecider(ComDecider* com) { ports_.com = com; }
    void NewGame();
    // Records every game from its start; the human's cards and sage stops are told to it
    // before they are played.
    void SetRecorder(KifuRecorder* recorder) { recorder_ = recorder; }
    // The human plays the hand card in `slot` (ignored unless the table waits for it).
    void HumanPlay(int slot);
    // "下げの取消".
    void SageStop();
    // Called before a hand card or "下げの取消" reaches the rules.
    void SetHumanMoveHook(std::function<void()> hook) { humanMove_ = std::move(hook); }

  private:
    // The field cards the pointed hand card would take, marked on the human's turn only.
    void ShowTakes(int slot);
    // A hand card played: no take marks during the turns, fresh ones after them.
    void Played(const std::function<void()>& play, bool newGame = false);

    Game& game_;
    KifuRecorder* recorder_ = nullptr;
    QPointer<Form1> form_;
    ClockRandom clock_;
    GameMonthSteps steps_;
    Ports ports_;
    std::function<void()> humanMove_;
};

}  // namespace hana
