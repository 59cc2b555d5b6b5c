/*
 * Shows the hand cards that make a teyaku: TeyakuTukiShow picks the player's cards of one month,
 * slot by slot, and hands each to TeyakuFudaShow, which draws the card face up in its hand box
 * and, for seat 0 alone, adds a green frame.
 */
#include "teyaku/teyaku_show.h"

namespace hana {

namespace {
constexpr int kFrameLimit = 3;  // four rings, one more than a move's frame
}

void TeyakuFudaShow(const Game& game, Table& table, int player, int slot) {
    // A slot of -1, as a failed card search gives, or any other index out of range draws nothing.
    if (player < 0 || player >= kPlayers || slot < 0 || slot >= kTefudaSlots) return;
    const FudaCode card = game.Players[player].Tefuda[slot];
    if (card == kNoFuda) return;
    const CardBox box = CardBox::Tefuda(player, slot);
    table.TeyakuFudaDraw(box, card);
    if (player == 0) table.FudaFrame(box, kGreen, kFrameLimit);
}

void TeyakuTukiShow(const Game& game, Table& table, int player, int month) {
    for (int s = 0; s < kTefudaSlots; ++s) {
        const FudaCode card = game.Players[player].Tefuda[s];
        if (card != kNoFuda && FudaMonth(card) + 1 == month) {
            TeyakuFudaShow(game, table, player, s);
        }
    }
}

}  // namespace hana
