#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "core/menu_flow.h"
#include "core/table.h"

class QWidget;

namespace hana {

class KifuRecorder;

// What the start-up offer needs to bring a killed game back.
struct KilledGameOffer {
    QWidget* parent = nullptr;
    Game* game = nullptr;
    Table* table = nullptr;  // the table as the window draws it
    MenuDialogs* dialogs = nullptr;
    ResumeSteps* steps = nullptr;
    KifuRecorder* recorder = nullptr;
    std::string folder;
    // Plays the human's hand card through the game, as a click would.
    std::function<void(int)> humanPlay;
    std::function<void()> sageStop;
    // Asks the player; true to go on (a test answers without a box).
    std::function<bool()> ask;
};

// At start: a game whose record ends unfinished (the program was killed) and replays
// cleanly is offered; accepted, the table is set up as for a saved game, at the human's
// last decision, and a turn cycle the kill cut short is made again with the answers the
// human had given. Declined, the record is closed and not offered again. True when a game
// was brought back.
bool OfferKilledGame(const KilledGameOffer& offer);

// The question, as a message box over the table.
bool AskKilledGame(QWidget* parent);

// After "保存ゲーム再開": the resumed game goes on in its own record.
void ContinueSavedGameRecord(const KilledGameOffer& offer);

}  // namespace hana
