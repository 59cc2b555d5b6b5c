#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/com_level.h"
#include "core/game.h"

namespace hana {

// A game record (kifu): every step of one game that chance or a seat decided, in the order
// the rules asked for it, so that the rules can play the game again card for card. Stored
// as JSON Lines: a header line, then one line a step.

inline constexpr int kKifuVersion = 1;
// Bounds a reader holds any file to: a whole game stays far below them.
inline constexpr std::int64_t kKifuMaxBytes = 512 * 1024;
inline constexpr int kKifuMaxLine = 8 * 1024;
inline constexpr int kKifuMaxSteps = 4000;

// Which stream of chance a draw came from: the rules' own, or the easy player's mistakes.
enum class KifuStream : std::uint8_t { Game = 0, Mistakes = 1 };

enum class KifuKind : std::uint8_t {
    Draw,      // one uniform draw in [0, 1)
    Fill,      // a run of draws scaled to 0..n-1 at once (a shuffle)
    Deal,      // the month as dealt: hands, field, pile, dealer, levels (for the reader)
    OyaPick,   // the card the human picked in the dealer decision
    Play,      // a hand card played
    Take,      // one of two field cards taken
    Sage,      // a sage declared (true) or the month stopped (false) on a new dekiyaku
    SageStop,  // the human's "下げの取消"
    MonthEnd,  // the running scores after the month's settlement
    GameEnd,   // the game's result shown
    Closed,    // the program ended normally with this game unfinished
    Resumed,   // the game went on from the saved game
};

struct KifuDeal {
    int month = 0;  // 1..12
    int oya = 0;
    std::array<std::array<FudaCode, kTefudaSlots>, kPlayers> hands{};
    std::array<FudaCode, kBafudaSlots> field{};
    std::array<FudaCode, kYamaSlots> pile{};
    std::array<ComLevel, kPlayers> levels{};  // [0] unused
    std::array<std::int16_t, kPlayers> scores{};
    friend bool operator==(const KifuDeal&, const KifuDeal&) = default;
};

struct KifuStep {
    KifuKind kind = KifuKind::Draw;
    KifuStream stream = KifuStream::Game;
    int seat = 0;
    int value = 0;  // slot, pick, 0/1 answer, or n of a fill
    FudaCode card = kNoFuda;  // the card played or taken, for a reader's eyes
    double draw = 0.0;
    std::vector<int> fill;
    KifuDeal deal;                             // Deal only
    std::array<std::int16_t, kPlayers> scores{};  // MonthEnd, GameEnd
    int month = 0;                             // MonthEnd
    friend bool operator==(const KifuStep&, const KifuStep&) = default;
};

struct KifuHeader {
    int version = kKifuVersion;
    std::string started;  // ISO 8601, UTC
    std::array<std::string, kPlayers> names{};
    std::int16_t prevBaRate = 1;  // the binding the first month was decided with
    bool sortTefuda = false;
    friend bool operator==(const KifuHeader&, const KifuHeader&) = default;
};

struct Kifu {
    KifuHeader header;
    std::vector<KifuStep> steps;
    // The game reached its result.
    bool Finished() const;
    // The scores after the last settled month (zeros before the first).
    std::array<std::int16_t, kPlayers> LastScores() const;
    // The levels of the last dealt month.
    std::array<ComLevel, kPlayers> LastLevels() const;
};

// One line of the file, without its newline.
std::string KifuHeaderLine(const KifuHeader& header);
std::string KifuStepLine(const KifuStep& step);

struct KifuReadResult {
    std::optional<Kifu> kifu;
    std::string error;  // why the file was refused; empty when read
    // A last line cut short by a kill is dropped, not refused.
    bool cutShort = false;
};

// Reads a whole file's bytes. Anything outside the bounds, of another format or version,
// or with a value out of its range refuses the whole file.
KifuReadResult KifuParse(const std::string& bytes);

const char* ComLevelKey(ComLevel level);

}  // namespace hana
