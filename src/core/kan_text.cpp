#include "core/kan_text.h"

#include <charconv>
#include <iterator>

namespace hana {

namespace {

void AppendNumber(std::string& text, int value) {
    char digits[12];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

}  // namespace

// Written into one string: a month's result shows some forty of these.
std::string KanText(int ten, bool showTen) {
    const int kan = ten / 12;
    const int rest = ten % 12;
    std::string text;
    AppendNumber(text, kan);
    text += "貫";
    if (showTen || rest != 0) {
        text += ' ';
        AppendNumber(text, rest);
        text += "点";
    }
    return text;
}

std::string ScoreLine(const Game& game) {
    std::string line;
    line.reserve(128);
    for (int p = 0; p < kPlayers; ++p) {
        if (p > 0) line += "    ";
        line += game.PlayerNames[p];
        line += "： ";
        line += KanText(game.Players[p].Score, true);
    }
    return line;
}

}  // namespace hana
