#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/com_level.h"
#include "core/game.h"
#include "records/kifu_replay.h"

namespace hana {

// How the computer seats answer when the human plays otherwise than recorded: by their
// level, with the month's chance as recorded, draw by draw. A line that asks for more
// draws than were recorded continues from a fixed stream, the same on every look.
struct MonthModel {
    std::array<ComLevel, kPlayers> levels{};  // [1], [2]
    std::vector<double> gameDraws;            // the rules' own chance after the month start
    std::vector<double> mistakeDraws;         // the easy player's mistakes
};

// The model of a replayed month.
MonthModel MonthModelOf(const KifuMonth& month);

struct MonthBest {
    int best = 0;  // the human's month total, in ten, at best
    std::vector<HumanChoice> line;
    // False when a computer seat searches (強い): its replies are modelled by the rule-based
    // player, and the answer is an estimate.
    bool exact = true;
    long positions = 0;  // positions looked at, for the benchmark
};

// Searches every way the human could play the month from `start` (the table waiting for
// the human's card), all cards known: the order of the hand cards, every field choice,
// every sage answer and sage stop. `remember` keeps positions met twice from being
// searched twice; without it every line is played out, for the tests.
MonthBest MonthBestSearch(const Game& start, const MonthModel& model, bool remember = true);

// The human's month total when the month is played from `start` with these choices, the
// computers as the model has them; -32768 when the choices do not fit the month.
int MonthLineValue(const Game& start, const MonthModel& model,
                   const std::vector<HumanChoice>& line);

// The month after the first `cycles` turn cycles of a line (a hand card or a sage stop
// each, with the answers inside them), and the chance left to draw; none when the month
// ends within them or the line does not fit. A later start makes a smaller month.
struct MonthPosition {
    Game game;
    MonthModel model;
};
std::optional<MonthPosition> MonthPlayedTo(const Game& start, const MonthModel& model,
                                           const std::vector<HumanChoice>& line, int cycles);

// The month played from `start` with these choices, as the replay shows a month: the table
// at the start, after each capture, at each of the human's questions and at the month's end.
std::vector<KifuFrame> MonthLineFrames(const Game& start, const MonthModel& model,
                                       const std::vector<HumanChoice>& line);

// The table at the moment the human was asked for a choice of a line: waiting for the
// card (or a sage stop), offering two field cards (`s1`, `s2`), or asking about a sage.
struct MonthMoment {
    Game game;
    int s1 = -1;
    int s2 = -1;
};
std::optional<MonthMoment> MonthAskedAt(const Game& start, const MonthModel& model,
                                        const std::vector<HumanChoice>& line, std::size_t index);

}  // namespace hana
