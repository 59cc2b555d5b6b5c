#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "records/kifu.h"

namespace hana {

// Where a record breaks the rules: the month, the move within it (decisions counted from
// 1; 0 before the month's first) and what was wrong.
struct KifuFault {
    int month = 0;
    int move = 0;
    std::string what;
};

// "3月 12手目: ..."
std::string KifuFaultText(const KifuFault& fault);

// One moment of the replay: the game as it stood after a step.
struct KifuFrame {
    Game game;
    int month = 0;
    int move = 0;        // decisions of the month so far
    int step = -1;       // the record step that led here
    std::string caption;  // what just happened, for the reader ("choice": the human is asked)
    int human = 0;        // the human's choices of the month made so far (KifuMonth::human)
};

// One decision of the human in a month.
struct HumanChoice {
    enum Kind : std::uint8_t { Play, Take, Sage, Stop } kind = Play;
    int value = 0;            // hand slot, field slot, or 1/0 for sage or stop
    FudaCode card = kNoFuda;  // the hand card played or the field card taken
    friend bool operator==(const HumanChoice&, const HumanChoice&) = default;
};

struct KifuMonth {
    int month = 0;
    std::size_t firstFrame = 0;  // frame after the deal
    std::size_t lastFrame = 0;
    std::array<std::int16_t, kPlayers> before{};  // scores at the deal
    std::array<std::int16_t, kPlayers> after{};   // scores after the settlement
    bool settled = false;
    std::array<ComLevel, kPlayers> levels{};
    // From the first time the table waited for the human's card (after the teyaku and a
    // computer dealer's opening turns): the game then, the chance drawn after it and the
    // human's decisions, as the month's best is searched from there.
    bool started = false;
    Game start;
    std::vector<double> gameDraws;
    std::vector<double> mistakeDraws;
    std::vector<HumanChoice> human;
    // The human's month total from the start on, once settled.
    int Played() const { return after[0] - start.Players[0].Score; }
};

struct KifuReplayResult {
    std::optional<KifuFault> fault;
    std::vector<KifuFrame> frames;  // empty unless asked for
    std::vector<KifuMonth> months;
    Game last;            // the game where the record stops
    bool finished = false;
    // The game can go on: `resume` is the last time the table waited for the human's card,
    // the record's first `resumeSteps` steps lead there, and `pending` holds the human's
    // decisions recorded after it (a turn cycle cut short by a kill), which the game
    // going on must make again as they were.
    bool waiting = false;
    Game resume;
    std::size_t resumeSteps = 0;
    std::vector<HumanChoice> pending;
};

// Plays the record through the rules, every decision and every draw as recorded; stops at
// the first step the rules do not allow or that disagrees with what they did.
KifuReplayResult KifuReplay(const Kifu& kifu, const Game& setup, bool keepFrames);

}  // namespace hana
