#pragma once

#include "core/game.h"
#include "core/month_start.h"
#include "support/fake_table.h"

namespace hana::test {

// A game as the month reset leaves it: every card array empty, plans fresh.
inline Game AfterMonthReset() {
    Game game;
    FakeTable table(game);
    MonthReset(game, table);
    return game;
}

}  // namespace hana::test
