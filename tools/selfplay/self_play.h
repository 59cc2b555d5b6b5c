#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/com_decider.h"
#include "core/game.h"

namespace hana::selfplay {

// What a run of games did, summed over its games.
struct Stats {
    long games = 0;
    long months = 0;
    long turns = 0;
    std::array<long, 8> endKinds{};           // by end kind 1..7 (2 never occurs)
    std::map<std::string, long> fieldLevels;  // by the field-level label
    std::map<std::string, long> yaku;         // month result rows by name, the sage lines too
    std::map<std::string, long> teyaku;       // teyaku table rows by name

    void Add(const Stats& other);
};

// Where and how an invariant broke, enough to play that game again alone.
struct Violation {
    std::uint64_t seed = 0;
    long game = 0;
    int month = 0;
    int turn = 0;
    std::string where;  // the moment of the check
    std::string what;
};

// Who plays the seats. By default seat 0 plays at random and the computer seats by the
// rule-based player; the match tool seats other players, seat 0 included.
struct Seating {
    ComDecider* com = nullptr;    // the computer seats' decisions
    ComDecider* human = nullptr;  // seat 0's, instead of the random policy
    // Chance for seat 0's sage answers, kept apart from the deals' chance.
    Random* humanChance = nullptr;
    std::array<int, kPlayers>* finalScores = nullptr;  // filled at the game's end
    // One month alone, dealt from a gathered deck shuffled lightly (for measuring what
    // reading the gathering gains).
    bool lightMonth = false;
    // Only the game's last N months, from a fresh deck (0: the whole game).
    int lastMonths = 0;
};

// Plays game number `game` of the run with this seed: seat 0 by a seeded random policy,
// seats 1 and 2 by the computer player's choice, with no window and no pauses. Checks the
// invariants after the deal, every turn and every month end, and stops at the first that
// breaks; without `checking` it only plays and counts, for the speed of the rules alone.
std::optional<Violation> PlayGame(std::uint64_t seed, long game, Stats& stats,
                                  bool checking = true);

// The same game with other players in the seats.
std::optional<Violation> PlaySeated(std::uint64_t seed, long game, Stats& stats,
                                    const Seating& seating);

// One month alone (the twelfth of a fresh game, so that it ends with the game), for the
// benchmarks.
std::optional<Violation> PlayMonth(std::uint64_t seed, long game, Stats& stats,
                                   bool checking = true);

// A game loaded from a saved game, played on from the human's turn to its end with the
// same checks; the seed drives the human's policy and chance.
std::optional<Violation> PlayResumed(const Game& loaded, std::uint64_t seed, Stats& stats);

// "seed 7, game 12, month 3, turn 14, after a play: card 5 is in ..." and the command line
// that plays the game again.
std::string Describe(const Violation& violation);

}  // namespace hana::selfplay
