/*
 * Forwards each month step to the free function of the same name, passing it the table or the
 * whole ports; `ports` must be set before any step runs.
 */
#include "play/game_month_steps.h"

#include "play/com_oya_play.h"
#include "teyaku/teyaku_settle.h"

namespace hana {

void GameMonthSteps::TeyakuStart(Game& game) {
    hana::TeyakuStart(game, ports->table);
}

void GameMonthSteps::ComOyaPlay(Game& game) {
    hana::ComOyaPlay(game, *ports, game.OyaPlayer);
}

void GameMonthSteps::TeyakuFukikesi(Game& game) {
    hana::TeyakuFukikesi(game, ports->table);
}

}  // namespace hana
