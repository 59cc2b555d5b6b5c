/*
 * Carries out the two exits from a month result: going on to the next month, or ending the game.
 * NextMonth builds the next deck, either from the captured cards gathered by TorifudaNarabiGet or
 * in plain card order, and hands it to MonthStart while the window is disabled. GameEnd ranks the
 * final scores with GameResultCompute, shows the result, clears the table and may open the record
 * room.
 */
#include "core/month_flow.h"

#include <algorithm>
#include <numeric>

#include "core/card_array.h"
#include "core/kan_text.h"
#include "core/table_clear.h"
#include "core/tuki_text.h"
#include "lang/tr.h"

namespace hana {

int TorifudaNarabiGet(const Game& game, Deck& deck) {
    int n = 0;
    auto copy = [&](const auto& cards) {
        for (FudaCode card : cards) {
            // Empty slots are skipped, and n < kDeckSize keeps every write inside the deck.
            if (card != kNoFuda && n < kDeckSize) deck[n++] = card;
        }
    };
    for (const PlayerRecord& rec : game.Players) {
        copy(rec.ToriHikari);
        copy(rec.ToriTane);
        copy(rec.ToriTan);
        copy(rec.ToriKasu);
    }
    return n;
}

void NextMonth(Game& game, Ports& ports, MonthEndFlag endFlag) {
    Table& table = ports.table;
    table.SetMainWindowEnabled(false);
    for (int p = 0; p < kPlayers; ++p) table.SetOyaMarkVisible(p, false);
    table.SetOyaMarkVisible(game.OyaPlayer, true);
    table.SetTukiHyouzi(TukiText(game.TukiNo));
    table.SetProgressResult(ScoreLine(game));

    Deck deck{};
    bool fullShuffle = true;
    // Only a NoDekiyakuEnd month whose captures hold all 48 cards passes its gathering on.
    // fullShuffle false lets FudaDeal sometimes swap only a few pairs.
    if (endFlag == MonthEndFlag::NoDekiyakuEnd && TorifudaNarabiGet(game, deck) == kDeckSize) {
        fullShuffle = false;
    } else {
        // A gathering short of the whole deck would deal some cards twice; start afresh.
        std::iota(deck.begin(), deck.end(), FudaCode{0});
    }
    MonthStart(game, table, ports.random, ports.settings, ports.steps, deck, fullShuffle);

    game.GameState = kStatePlaying;
    table.SetMainWindowEnabled(true);
}

GameResultSheet GameResultCompute(const Game& game) {
    std::array<std::int16_t, kPlayers> s{};
    for (int p = 0; p < kPlayers; ++p) s[p] = game.Players[p].Score;
    // After sorting, s[0] is the lowest score and s[2] the highest, so row 0 shows s[2].
    ArraySort(s, kPlayers);

    // The lowest player index holding the score.
    auto holder = [&](std::int16_t score) {
        int p = 0;
        while (p < kPlayers - 1 && game.Players[p].Score != score) ++p;
        return p;
    };
    // The two players other than `one`, in ascending order.
    auto others = [](int one) { return std::array<int, 2>{one == 0 ? 1 : 0, one == 2 ? 1 : 2}; };

    GameResultSheet sheet;
    for (int row = 0; row < kPlayers; ++row) sheet.score[row] = KanText(s[2 - row], true);

    std::array<int, kPlayers> rowPlayer{};
    if (s[0] == s[1] && s[1] == s[2]) {
        sheet.name[0] = Tr("Result", "引き分け");
        sheet.score = {};
        return sheet;
    }
    // Scores 10, 10 and -20 sort to {-20, 10, 10}. The holder of -20 ranks third, and the other
    // two share first in index order.
    if (s[1] == s[2]) {  // two share first place
        sheet.rank = {Tr("Result", "１着："), Tr("Result", "１着："), Tr("Result", "３着：")};
        const int last = holder(s[0]);
        const auto firsts = others(last);
        rowPlayer = {firsts[0], firsts[1], last};
    } else if (s[0] == s[1]) {  // two share second place
        sheet.rank = {Tr("Result", "１着："), Tr("Result", "２着："), Tr("Result", "２着：")};
        const int first = holder(s[2]);
        const auto seconds = others(first);
        rowPlayer = {first, seconds[0], seconds[1]};
    } else {
        sheet.rank = {Tr("Result", "１着："), Tr("Result", "２着："), Tr("Result", "３着：")};
        rowPlayer = {holder(s[2]), holder(s[1]), holder(s[0])};
    }
    for (int row = 0; row < kPlayers; ++row) sheet.name[row] = game.PlayerNames[rowPlayer[row]];
    return sheet;
}

void GameEnd(Game& game, Ports& ports) {
    Table& table = ports.table;
    table.SetTukiHyouzi(Tr("Month", "終了"));
    table.SetProgressResult(ScoreLine(game));
    game.GameState = kStateNoGame;

    // The dialog's answer is read before TableClear, and the record room opens only after the
    // table is cleared.
    const bool recordRoom = table.GameResultShow(GameResultCompute(game));
    TableClear(game, table);
    if (recordRoom) table.RecordRoomShow();
}

}  // namespace hana
