#pragma once

#include "core/com_decider.h"
#include "core/game.h"
#include "core/month_start.h"
#include "core/random.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/table.h"

namespace hana {

// Everything outside the game state that a running game reaches: the table, chance, the
// settings and statistics files, and the month steps owned by other folders.
struct Ports {
    Table& table;
    Random& random;
    SettingsStore& settings;
    MonthSteps& steps;
    RecordStore& records;
    // Who makes the computer seats' decisions; none means the rule-based player.
    ComDecider* com = nullptr;
};

}  // namespace hana
