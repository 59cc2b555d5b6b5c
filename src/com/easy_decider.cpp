#include "com/easy_decider.h"

#include <array>

#include "com/com_choice.h"

namespace hana {

int EasyDecider::TefudaChoice(Game& game, int player) {
    // The cascade runs every time: it keeps the computer's plans up to date.
    const int chosen = ComTefudaChoice(game, player);
    if (R(random_, 3) != 0) return chosen;
    std::array<int, kTefudaSlots> slots{};
    int n = 0;
    for (int s = 0; s < kTefudaSlots; ++s)
        if (game.Players[player].Tefuda[s] != kNoFuda) slots[n++] = s;
    return n == 0 ? chosen : slots[R(random_, n)];
}

int EasyDecider::BafudaChoice(const Game& game, int, int, FudaCode, int s1, int s2) {
    return ComBafudaChoice(game, s1, s2);
}

bool EasyDecider::SageChoice(const Game&, int, Random&) {
    return false;
}

}  // namespace hana
