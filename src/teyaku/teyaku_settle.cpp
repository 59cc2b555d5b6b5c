#include "teyaku/teyaku_settle.h"

#include <string>

#include "core/kan_text.h"
#include "core/score_add.h"
#include "lang/tr.h"
#include "teyaku/teyaku_check.h"
#include "teyaku/teyaku_values.h"

namespace hana {

namespace {

constexpr Rgb kRed{255, 0, 0};

const char kFukikesiText[] = TrNoop(
    "Message", "特殊な出来役（総八、二八、素十六）ができたので、この月の手役は吹き消されます。");
const char kFukikesiTitle[] = TrNoop("Message", "手役の吹き消し");

// "" at a small field, "×2" or "×4" above it.
std::string RateSuffix(const Game& game) {
    return game.BaRate == 1 ? std::string() : "×" + std::to_string(game.BaRate);
}

void ChangeTeyakuCounts(Game& game, int step) {
    for (int p = 0; p < kPlayers; ++p) {
        for (int t = 0; t < kTeyakuKinds; ++t) {
            if (!game.TeyakuFlags[p][t]) continue;
            std::int16_t& count = game.Players[p].GameTeyakuCount[t];
            count = AddScore(count, step);
        }
    }
}

void ChangeScores(Game& game, const std::array<int, kPlayers>& net, int sign) {
    for (int p = 0; p < kPlayers; ++p) {
        game.Players[p].Score = AddScore(game.Players[p].Score, sign * net[p]);
    }
}

TeyakuHyou EmptyHyou(const Game& game) {
    TeyakuHyou hyou;
    for (TeyakuCell& cell : hyou.Cells) cell = {"-", kBlack};
    for (int p = 0; p < kPlayers; ++p) hyou.Label1[p] = game.PlayerNames[p];
    return hyou;
}

}  // namespace

void TeyakuKoukaiLayout(Game& game) {
    for (std::string& text : game.SanbonMonth) text.clear();
}

TeyakuMonth TeyakuHyouBuild(const Game& game) {
    TeyakuMonth month{EmptyHyou(game), {}};
    const std::string suffix = RateSuffix(game);

    int row = 0;
    for (int p = 0; p < kPlayers; ++p) {
        for (int t = 0; t < kTeyakuKinds; ++t) {
            if (!game.TeyakuFlags[p][t]) continue;
            const int value = TeyakuValue(t);
            // Detection allows two teyaku a player, six rows in all; only a damaged
            // saved game could ask for more, and those rows have no place to go.
            const bool shown = row < kTeyakuRows;
            auto cell = [&](int column) -> TeyakuCell& {
                return month.hyou.Cells[row * kTeyakuColumns + column];
            };
            if (shown) {
                cell(0) = {TeyakuNameReturn(t), kBlack};
                const std::string paid =
                    "-" + Arg(Tr("Score", "%1貫"), {std::to_string(value / 12)}) + suffix;
                for (int j = 0; j < kPlayers; ++j) cell(1 + j) = {paid, kRed};
                cell(1 + p) = {Arg(Tr("Score", "%1貫"), {std::to_string(2 * value / 12)}) + suffix,
                               kBlack};
            }
            for (int j = 0; j < kPlayers; ++j) month.net[j] -= game.BaRate * value;
            month.net[p] += 3 * game.BaRate * value;
            ++row;
        }
    }
    for (int j = 0; j < kPlayers; ++j) {
        month.hyou.TeyakuScore[j] = {Arg(Tr("Score", "%1貫"), {std::to_string(month.net[j] / 12)}),
                                     month.net[j] < 0 ? kRed : kBlack};
    }
    return month;
}

void TeyakuStart(Game& game, Table& table) {
    TeyakuKoukaiLayout(game);
    TeyakuCheck(game, table);
    if (!TeyakuExist(game)) return;

    const TeyakuMonth month = TeyakuHyouBuild(game);
    ChangeTeyakuCounts(game, +1);
    ChangeScores(game, month.net, +1);
    table.TeyakuKoukaiShow(month.hyou);

    // "O.K.": the computer hands go face down again, the scores and the human's hand
    // (without its green frames) are drawn afresh.
    for (int p = 1; p < kPlayers; ++p) {
        for (int s = 0; s < kTefudaSlots; ++s) table.BoxClear(CardBox::Tefuda(p, s));
    }
    table.SetProgressResult(ScoreLine(game));
    table.TefudaDraw();
}

void TeyakuFukikesi(Game& game, Table& table) {
    if (!TeyakuExist(game)) return;
    const TeyakuMonth month = TeyakuHyouBuild(game);
    table.TeyakuFukikesiShow(month.hyou, Tr("Message", kFukikesiText),
                             Tr("Message", kFukikesiTitle));
    ChangeTeyakuCounts(game, -1);
    ChangeScores(game, month.net, -1);
    table.SetProgressResult(ScoreLine(game));
    table.TeyakuKoukaiUnload();
}

void TeyakuRestore(Game& game, Table& table) {
    (void)table;  // nothing is shown again: the table is built when it is next needed
    std::array<std::string, kPlayers> saved = game.SanbonMonth;
    TeyakuKoukaiLayout(game);
    if (!TeyakuExist(game)) return;
    for (int p = 0; p < kPlayers; ++p) {
        // The saved game pads the text with blanks; in play it holds the digits alone.
        std::string& text = saved[p];
        text.erase(text.find_last_not_of(' ') + 1);
        game.SanbonMonth[p] = text;
    }
}

}  // namespace hana
