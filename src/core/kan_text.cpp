#include "core/kan_text.h"

namespace hana {

std::string KanText(int ten, bool showTen) {
    const int kan = ten / 12;
    const int rest = ten % 12;
    if (showTen || rest != 0) {
        return std::to_string(kan) + "貫 " + std::to_string(rest) + "点";
    }
    return std::to_string(kan) + "貫";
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
