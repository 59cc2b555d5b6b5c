#include "play/game_month_steps.h"

#include "play/com_oya_play.h"

namespace hana {

void GameMonthSteps::TeyakuStart(Game&) {
    // Hand combinations are not found or paid yet: the month is played without them.
}

void GameMonthSteps::ComOyaPlay(Game& game) {
    hana::ComOyaPlay(game, *ports, game.OyaPlayer);
}

void GameMonthSteps::TeyakuFukikesi(Game&) {
    // Nothing to blow out while hand combinations are not paid.
}

}  // namespace hana
