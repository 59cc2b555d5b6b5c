#include "play/com_oya_play.h"

#include "com/rule_decider.h"
#include "core/fatal.h"
#include "play/turn_play.h"

namespace hana {

void ComOyaPlay(Game& game, Ports& ports, int oya) {
    if (oya != 1 && oya != 2) Fatal("エラー発生(ComOyaPlay)");
    // No dekiyaku step after these turns: what they make is found after the player's next.
    for (int player = oya; player <= 2; ++player) {
        ports.table.TimeWait(2 * game.DisplayWait);
        const int slot = DeciderOf(ports.com).TefudaChoice(game, player);
        TurnPlay(game, ports.table, player, slot, ports.com);
    }
}

}  // namespace hana
