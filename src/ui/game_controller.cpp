#include "ui/game_controller.h"

#include <QPushButton>

#include "core/new_game.h"
#include "play/move_preview.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "play/turn_news.h"
#include "play/turn_play.h"
#include "records/kifu_recorder.h"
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
    // A single click plays with one-click play, a double click without; the hook hears of
    // every click on a hand card, played or not.
    connect(&form, &Form1::TefudaClicked, this, [this](int slot) {
        if (game_.OneClickPlay) {
            HumanPlay(slot);
        } else if (humanMove_) {
            humanMove_();
        }
    });
    connect(&form, &Form1::TefudaDoubleClicked, this, [this](int slot) {
        if (!game_.OneClickPlay) {
            HumanPlay(slot);
        } else if (humanMove_) {
            humanMove_();
        }
    });
    // A key counts as whichever click the click setting asks for.
    connect(&form, &Form1::TefudaKeyPlayed, this, &GameController::HumanPlay);
    connect(&form, &Form1::TefudaPointed, this, &GameController::ShowTakes);
    connect(&form, &Form1::BafudaClicked, this, [this](int slot) { BafudaClick(game_, slot); });
    connect(form.SageCanButton, &QPushButton::clicked, this, &GameController::SageStop);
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

void GameController::HumanPlay(int slot) {
    if (humanMove_) humanMove_();
    // The record learns of the card only when the rules will play it.
    const bool plays = game_.GameState == kStatePlaying && slot >= 0 && slot < kTefudaSlots &&
                       game_.Players[0].Tefuda[slot] != kNoFuda;
    if (plays && recorder_ != nullptr) recorder_->HumanPlay(slot);
    Played([&] { MyFudaPlay(game_, ports_, slot); });
}

void GameController::SageStop() {
    if (humanMove_) humanMove_();
    const bool stops = game_.GameState == kStatePlaying && game_.SageFlag && game_.SagePlayer == 0;
    if (stops && recorder_ != nullptr) recorder_->HumanSageStop();
    SageCanButtonClick(game_, ports_);
}

void GameController::NewGame() {
    if (recorder_ != nullptr) recorder_->BeginGame();
    Played([this] { hana::NewGame(game_, ports_); }, true);
}

}  // namespace hana
