#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"

namespace hana {

// What the result windows show, worked out by the rules; the windows only lay it out.

struct ResultCell {
    std::string text;
    bool red = false;  // black otherwise
    friend bool operator==(const ResultCell&, const ResultCell&) = default;
};

// One row of the yaku table: the three players' amounts and the yaku's name.
struct MonthResultRow {
    std::array<ResultCell, kPlayers> amounts;
    std::string name;
    friend bool operator==(const MonthResultRow&, const MonthResultRow&) = default;
};

// How the month ended, as the next month reads it: a month played to the last card with
// no sage standing passes its captured cards on as the next deck.
enum class MonthEndFlag { NoDekiyakuEnd, DekiyakuEnd };

struct MonthResultSheet {
    std::string caption;  // "3月の結果"
    std::array<std::string, kPlayers> playerNames;
    std::array<ResultCell, kPlayers> torifudaScore;
    std::vector<MonthResultRow> rows;        // the window shows at least 13, "-" where unwritten
    std::array<ResultCell, kPlayers> score;  // the month's totals
    std::array<ResultCell, kPlayers> progressScore;  // running totals after the month
    MonthEndFlag endFlag = MonthEndFlag::NoDekiyakuEnd;
    bool lastMonth = false;  // "ゲーム終了" shows in place of "次の月"
};

enum class MonthResultButton { NextMonth, GameEnd };

// The game result, top row first; all three texts of a row may be empty.
struct GameResultSheet {
    std::array<std::string, kPlayers> rank;
    std::array<std::string, kPlayers> name;
    std::array<std::string, kPlayers> score;
    friend bool operator==(const GameResultSheet&, const GameResultSheet&) = default;
};

// "NoDekiyakuEnd" / "DekiyakuEnd": the hidden label's text.
inline const char* EndFlagText(MonthEndFlag flag) {
    return flag == MonthEndFlag::NoDekiyakuEnd ? "NoDekiyakuEnd" : "DekiyakuEnd";
}

}  // namespace hana
