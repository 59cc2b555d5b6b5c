#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"
#include "core/month_log.h"

namespace hana {

inline constexpr int kPlayers = 3;
inline constexpr int kTefudaSlots = 7;
inline constexpr int kYamaSlots = 21;
// Twelve slots as the table was first drawn, plus four: when the six dealt field cards
// hold two or three of one month, play can leave up to 6 + 12 - 2 = 16 cards lying.
// Slots 12..15 are taken only when 0..11 are all full.
inline constexpr int kBafudaSlots = 16;
inline constexpr int kDekiyakuKinds = 5;
inline constexpr int kSpecialKinds = 5;
inline constexpr int kTeyakuKinds = 14;

enum : std::int16_t {
    kStatePlaying = 0,      // waiting for the human's hand card
    kStateTurnCycle = 1,    // a turn cycle or the settlement is running
    kStateChooseField = 2,  // waiting for a click on one of two field cards
    kStateNoGame = 3,
};

struct PlayerRecord {
    std::array<FudaCode, kTefudaSlots> Tefuda{};
    std::array<FudaCode, 5> ToriHikari{};
    std::array<FudaCode, 9> ToriTane{};
    std::array<FudaCode, 10> ToriTan{};
    std::array<FudaCode, 24> ToriKasu{};
    // The captured cards, bit c for card c, each counted only in the array of its own kind.
    // The rules ask this at every choice, so it is kept up to date by TorifudaStore and the
    // month reset instead of being read off the four arrays; whatever else writes the
    // arrays calls TorifudaSetRebuild.
    FudaSet ToriSet = 0;
    // The hand cards shown to everyone for a teyaku this month. Only the window and the
    // computer's fair view use it; a loaded game starts without it, as if none were shown.
    FudaSet TeyakuShown = 0;
    std::array<bool, kDekiyakuKinds> DekiyakuFlag{};
    std::array<std::int16_t, kSpecialKinds> DekiyakuCount{};
    std::array<std::int16_t, 4> NewDekiyaku{};
    std::array<std::int16_t, kDekiyakuKinds> GameDekiyakuCount{};
    std::array<std::int16_t, kSpecialKinds> GameSpecialCount{};
    std::array<std::int16_t, kTeyakuKinds> GameTeyakuCount{};
    std::int16_t Score = 0;
};

struct ComPlanRecord {
    bool Active = false;
    std::int16_t TargetPlayer = 0;
    FudaCode TargetFuda = 0;
};

// The order in which the computer player visits its plans; never changes.
inline constexpr std::array<std::int16_t, 5> ComPlanOrder{1, 4, 3, 0, 2};

// Every process-wide variable of a game. Zero-filled as at program start: the card
// arrays hold 0, not -1, until the first month reset.
struct Game {
    std::array<PlayerRecord, kPlayers> Players{};
    std::array<std::string, kPlayers> PlayerNames{};  // UTF-8
    std::array<FudaCode, kBafudaSlots> BafudaCode{};
    std::array<FudaCode, kYamaSlots> YamafudaCode{};
    std::int16_t YamaCount = 0;
    std::int16_t OyaPlayer = 0;
    std::int16_t TukiNo = 0;
    std::int16_t BaRate = 0;
    std::int16_t PrevBaRate = 0;
    bool SageFlag = false;
    std::int16_t SagePlayer = 0;
    std::int16_t GameState = 0;
    std::int16_t ChosenBafuda = 0;
    std::array<std::array<bool, kTeyakuKinds>, kPlayers> TeyakuFlags{};
    std::array<std::string, kPlayers> SanbonMonth{};
    std::array<std::int16_t, kDeckSize + 1> CardPriority{};  // positions 1..48; [0] unused
    std::array<ComPlanRecord, kDekiyakuKinds> ComPlan{};
    // What every seat saw happen this month; emptied by the month reset.
    MonthLog Log;
    std::array<std::int16_t, 4> OyaKimeFuda{};
    bool OneClickPlay = false;
    bool ShowBaWindow = false;
    bool SortTefuda = false;
    double DisplayWait = 0.0;  // seconds
    std::string AppPath;
};

}  // namespace hana
