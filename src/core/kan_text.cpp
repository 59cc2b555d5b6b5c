/*
 * Formats scores counted in ten as kan (twelve ten each) plus leftover ten, either alone or joined
 * into the main window's line for all three players.
 */
#include "core/kan_text.h"

#include "lang/tr.h"

namespace hana {

std::string KanText(int ten, bool showTen) {
    // Division truncates toward zero, so -30 gives kan -2 and rest -6.
    const std::string kan = std::to_string(ten / 12);
    const int rest = ten % 12;
    if (showTen || rest != 0) return Arg(Tr("Score", "%1貫 %2点"), {kan, std::to_string(rest)});
    return Arg(Tr("Score", "%1貫"), {kan});
}

std::string ScoreLine(const Game& game) {
    const std::string pattern = Tr("Score", "%1： %2");
    std::string line;
    for (int p = 0; p < kPlayers; ++p) {
        if (p > 0) line += "    ";
        line += Arg(pattern, {game.PlayerNames[p], KanText(game.Players[p].Score, true)});
    }
    return line;
}

}  // namespace hana
