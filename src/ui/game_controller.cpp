#include "ui/game_controller.h"

#include <QPushButton>

#include "core/new_game.h"
#include "play/move_preview.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "play/turn_news.h"
#include "play/turn_play.h"
#include "ui/form1.h"
#include "ui/text.h"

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

void GameController::Played(const std::function<void()>& play, bool newGame) {
    if (form_ != nullptr) form_->SetTakeMarks({});
    const std::int16_t pile = game_.YamaCount;
    const std::int16_t month = game_.TukiNo;
    const int logged = game_.Log.Size();
    play();
    if (form_ == nullptr) return;
    // The human's turn begins again (a card was played, or a game or month was dealt):
    // the focus comes back to the hand, after what a screen reader user missed meanwhile.
    const bool monthBegan = newGame || game_.TukiNo != month;
    if (game_.GameState == kStatePlaying && (monthBegan || game_.YamaCount != pile)) {
        const int from = monthBegan || game_.Log.Size() < logged ? 0 : logged;
        form_->TurnBegins(Text(TurnNewsText(game_, from, monthBegan)));
    }
    // Back at the player's turn, the card still under the pointer or the key mark shows
    // what it would take on the new field.
    ShowTakes(form_->PointedTefuda());
}

void GameController::NewGame() {
    Played([this] { hana::NewGame(game_, ports_); }, true);
}

}  // namespace hana
