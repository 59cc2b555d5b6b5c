#pragma once

#include "core/game.h"
#include "core/month_start.h"
#include "core/ports.h"

namespace hana {

// The month's steps that live outside the core, as a game runs them: the hand
// combinations and a computer dealer's opening turns.
class GameMonthSteps final : public MonthSteps {
  public:
    void TeyakuStart(Game& game) override;
    void ComOyaPlay(Game& game) override;
    void TeyakuFukikesi(Game& game) override;

    // Set once the ports exist, which hold these steps themselves.
    Ports* ports = nullptr;
};

}  // namespace hana
