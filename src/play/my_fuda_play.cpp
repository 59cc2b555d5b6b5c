/*
 * Runs one turn cycle started by the human's hand card: the human plays, then seats 1 and 2 play
 * the cards their decider chooses. Each turn is followed by the sage step and a pile check.
 * GameState is kStateTurnCycle with the menus off throughout. A month ended inside re-enables the
 * table and returns early; a full cycle restores kStatePlaying.
 */
#include "play/my_fuda_play.h"

#include "com/rule_decider.h"
#include "play/month_end.h"
#include "play/sage.h"
#include "play/turn_play.h"

namespace hana {

namespace {

// After a month ended inside the cycle.
void EnableTable(Table& table) {
    table.SetMainWindowEnabled(true);
    table.SetMenusEnabled(true);
}

}  // namespace

void MyFudaPlay(Game& game, Ports& ports, int slot) {
    if (slot < 0 || slot >= kTefudaSlots) return;
    if (game.Players[0].Tefuda[slot] == kNoFuda || game.GameState != kStatePlaying) return;

    Table& table = ports.table;
    game.GameState = kStateTurnCycle;
    table.SetMenusEnabled(false);
    for (int player = 0; player < kPlayers; ++player) {
        if (player == 0) {
            TurnPlay(game, table, 0, slot);
            // The window stayed enabled for a field choice; nothing may reach it now.
            table.SetMainWindowEnabled(false);
        } else {
            ComDecider& com = DeciderOf(ports.com);
            TurnPlay(game, table, player, com.TefudaChoice(game, player), ports.com);
        }
        // Waits 1.5 times the display wait after each turn.
        table.TimeWait(1.5 * game.DisplayWait);

        if (SageStep(game, ports, player)) {
            EnableTable(table);
            return;
        }
        // An empty pile after a turn's sage step ends the month: kind 7 while a sage stands,
        // otherwise kind 1.
        if (game.YamaCount == 0) {
            table.BoxFill(CardBox::Yamafuda(), TableColor);
            MonthEnd(game, ports, game.SageFlag ? 7 : 1, game.SagePlayer, -1);
            EnableTable(table);
            return;
        }
    }
    game.GameState = kStatePlaying;
    table.SetMenusEnabled(true);
    table.SetMainWindowEnabled(true);
}

void TefudaClick(Game& game, Ports& ports, int slot) {
    if (game.OneClickPlay) MyFudaPlay(game, ports, slot);
}

void TefudaDblClick(Game& game, Ports& ports, int slot) {
    if (!game.OneClickPlay) MyFudaPlay(game, ports, slot);
}

}  // namespace hana
