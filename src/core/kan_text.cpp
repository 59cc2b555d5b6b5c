#include "core/kan_text.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace hana {

namespace {

// Room for any int's text: two numbers of up to eleven characters and the two words.
constexpr int kKanRoom = 2 * 11 + 8;

char* Append(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// Written into a buffer rather than appended piece by piece: a month's result shows some
// forty of these, and the score line is rewritten after every payment.
char* WriteKan(char* out, int ten, bool showTen) {
    const int kan = ten / 12;
    const int rest = ten % 12;
    out = std::to_chars(out, out + 11, kan).ptr;
    out = Append(out, "貫");
    if (showTen || rest != 0) {
        *out++ = ' ';
        out = std::to_chars(out, out + 11, rest).ptr;
        out = Append(out, "点");
    }
    return out;
}

}  // namespace

std::string KanText(int ten, bool showTen) {
    char text[kKanRoom];
    return std::string(text, WriteKan(text, ten, showTen));
}

std::string ScoreLine(const Game& game) {
    std::string line;
    line.reserve(128);
    for (int p = 0; p < kPlayers; ++p) {
        if (p > 0) line += "    ";
        line += game.PlayerNames[p];
        line += "： ";
        char kan[kKanRoom];
        line.append(kan, WriteKan(kan, game.Players[p].Score, true));
    }
    return line;
}

}  // namespace hana
