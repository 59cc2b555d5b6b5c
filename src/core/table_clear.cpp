/*
 * Resets every card box and label of the main window to the empty-table look, and leaves the Game
 * untouched.
 */
#include "core/table_clear.h"

#include "core/kan_text.h"
#include "core/tuki_text.h"

namespace hana {

void TableClear(const Game& game, Table& table) {
    for (int slot = 0; slot < kBafudaSlots; ++slot) table.BoxClear(CardBox::Bafuda(slot));
    for (int player = 0; player < kPlayers; ++player) {
        for (int slot = 0; slot < kTefudaSlots; ++slot) {
            table.BoxClear(CardBox::Tefuda(player, slot));
        }
    }
    for (int player = 0; player < kPlayers; ++player) table.BoxClear(CardBox::ToriFudas(player));
    table.BoxClear(CardBox::Yamafuda());
    for (int player = 0; player < kPlayers; ++player) table.SetOyaMarkVisible(player, false);

    // The line shows zeros although the scores keep their values until the next game.
    Game zeroed;
    zeroed.PlayerNames = game.PlayerNames;
    table.SetProgressResult(ScoreLine(zeroed));
    table.SetTukiHyouzi(TukiText(0));
    // Both field-level labels are blanked.
    table.SetOddslabel(0, "");
    table.SetOddslabel(1, "");
}

}  // namespace hana
