#include "ui/game_controller.h"

#include <QPushButton>

#include "core/new_game.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "play/turn_play.h"
#include "ui/form1.h"

namespace hana {

GameController::GameController(Game& game, Table& table, SettingsStore& settings,
                               RecordStore& records, Random* random)
    : game_(game), ports_{table, random != nullptr ? *random : clock_, settings, steps_, records} {
    steps_.ports = &ports_;
}

void GameController::Connect(Form1& form) {
    connect(&form, &Form1::TefudaClicked, this,
            [this](int slot) { TefudaClick(game_, ports_, slot); });
    connect(&form, &Form1::TefudaDoubleClicked, this,
            [this](int slot) { TefudaDblClick(game_, ports_, slot); });
    connect(&form, &Form1::BafudaClicked, this, [this](int slot) { BafudaClick(game_, slot); });
    connect(form.SageCanButton, &QPushButton::clicked, this,
            [this] { SageCanButtonClick(game_, ports_); });
    // "新規ゲーム(&N)" reaches NewGame through the game menu, after its confirmations.
}

void GameController::NewGame() {
    hana::NewGame(game_, ports_);
}

}  // namespace hana
