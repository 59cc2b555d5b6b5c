#include "ui/game_controller.h"

#include <QPushButton>

#include "core/new_game.h"
#include "play/move_preview.h"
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
    form_ = &form;
    const auto move = [this](const std::function<void()>& rules) {
        if (humanMove_) humanMove_();
        rules();
    };
    connect(&form, &Form1::TefudaClicked, this, [this, move](int slot) {
        move([&] { Played([&] { TefudaClick(game_, ports_, slot); }); });
    });
    connect(&form, &Form1::TefudaDoubleClicked, this, [this, move](int slot) {
        move([&] { Played([&] { TefudaDblClick(game_, ports_, slot); }); });
    });
    // A key counts as whichever click the click setting asks for.
    connect(&form, &Form1::TefudaKeyPlayed, this, [this, move](int slot) {
        move([&] { Played([&] { MyFudaPlay(game_, ports_, slot); }); });
    });
    connect(&form, &Form1::TefudaPointed, this, &GameController::ShowTakes);
    connect(&form, &Form1::BafudaClicked, this, [this](int slot) { BafudaClick(game_, slot); });
    connect(form.SageCanButton, &QPushButton::clicked, this,
            [this, move] { move([&] { SageCanButtonClick(game_, ports_); }); });
    // "新規ゲーム(&N)" reaches NewGame through the game menu, after its confirmations.
}

void GameController::ShowTakes(int slot) {
    if (form_ == nullptr) return;
    std::vector<int> taken;
    if (game_.GameState == kStatePlaying) {
        const BafudaMatch take = TefudaTakes(game_, slot);
        taken.assign(take.slot.begin(), take.slot.begin() + take.count);
    }
    form_->SetTakeMarks(taken);
}

void GameController::Played(const std::function<void()>& play) {
    if (form_ != nullptr) form_->SetTakeMarks({});
    play();
    // Back at the player's turn, the card still under the pointer or the key mark shows
    // what it would take on the new field.
    if (form_ != nullptr) ShowTakes(form_->PointedTefuda());
}

void GameController::NewGame() {
    Played([this] { hana::NewGame(game_, ports_); });
}

}  // namespace hana
