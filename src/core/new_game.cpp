/*
 * Starts a game. NewGame resets the table and the per-game counters, runs the dealer draw through
 * OyaKimeStart and OyaKimeDecide, then hands over to MonthStart for month 1. The dealer draw keeps
 * its four shuffled values in game.OyaKimeFuda, which the window reads card by card through
 * OyaKimeFudaShow. OyaPlayer is written only at the end of OyaKimeDecide, so anything that reads
 * it must come after OyaKimeStart returns.
 */
#include "core/new_game.h"

#include <numeric>
#include <utility>

#include "core/month_start.h"
#include "core/table_clear.h"
#include "lang/tr.h"

namespace hana {

void NewGame(Game& game, Ports& ports) {
    Table& table = ports.table;
    game.TukiNo = 1;
    Deck deck{};
    // Cards 0..kDeckSize-1 in order; MonthStart gets fullShuffle true, so this ordered deck is
    // shuffled before the deal.
    std::iota(deck.begin(), deck.end(), FudaCode{0});

    table.SetMainWindowEnabled(false);
    TableClear(game, table);
    OyaKimeStart(game, table, ports.random);
    table.SetOyaMarkVisible(game.OyaPlayer, true);
    table.SetTukiHyouzi(Tr("Month", "１月"));
    for (PlayerRecord& rec : game.Players) {
        rec.Score = 0;
        rec.GameDekiyakuCount.fill(0);
        rec.GameSpecialCount.fill(0);
        rec.GameTeyakuCount.fill(0);
    }
    MonthStart(game, table, ports.random, ports.settings, ports.steps, deck, true);
    game.GameState = kStatePlaying;
    table.SetMainWindowEnabled(true);
}

void OyaKimeStart(Game& game, Table& table, Random& random) {
    game.OyaKimeFuda = {0, 1, 2, 3};
    random.Reseed();
    // Ten swaps of two random places; the two places may coincide, and then that swap changes
    // nothing.
    for (int i = 0; i < 10; ++i) {
        const int x = R(random, 4);
        const int y = R(random, 4);
        std::swap(game.OyaKimeFuda[x], game.OyaKimeFuda[y]);
    }
    const int picked = table.OyaKimeShow();
    OyaKimeDecide(game, table, random, picked);
}

void OyaKimeDecide(Game& game, Table& table, Random& random, int p) {
    OyaKimeFudaShow(game, table, p);
    table.OyaKimeSetPlayer(p, game.PlayerNames[0]);
    table.TimeWait(2 * game.DisplayWait);

    random.Reseed();
    int b = R(random, 4);
    while (b == p) b = R(random, 4);
    OyaKimeFudaShow(game, table, b);
    table.OyaKimeSetPlayer(b, game.PlayerNames[1]);
    table.TimeWait(game.DisplayWait);

    int c = R(random, 4);
    while (c == p || c == b) c = R(random, 4);
    OyaKimeFudaShow(game, table, c);
    table.OyaKimeSetPlayer(c, game.PlayerNames[2]);

    // The values are distinct, so exactly one of the three is lowest.
    const int drawn[kPlayers] = {p, b, c};
    // Example: values {2,0,3,1} with p=0, b=3, c=1 give values 2, 1 and 0, so player 2 deals.
    int winner = 0;
    for (int player = 1; player < kPlayers; ++player) {
        if (game.OyaKimeFuda[drawn[player]] < game.OyaKimeFuda[drawn[winner]]) winner = player;
    }
    table.OyaKimeMessage(Arg(Tr("Message", "%1が親です"), {game.PlayerNames[winner]}));
    game.OyaPlayer = static_cast<std::int16_t>(winner);
    table.OyaKimeClose();
}

void OyaKimeFudaShow(const Game& game, Table& table, int i) {
    table.OyaKimeFudaShow(i, game.OyaKimeFuda[i]);
}

}  // namespace hana
