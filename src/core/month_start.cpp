/*
 * Starts a month on a cleared table. MonthReset empties hands, field, captures, flags and the log
 * together with their boxes. FudaDeal shuffles, cuts and deals, handing a dealt four of one month
 * to the dealer. BaRateDecide then sets the level from the dealt field and the carried level.
 * MonthStart runs these in that order, followed by the optional level window, the teyaku start and
 * a computer dealer's first play.
 */
#include "core/month_start.h"

#include <algorithm>
#include <utility>

#include "core/card_array.h"
#include "core/colors.h"
#include "core/fatal.h"
#include "lang/tr.h"

namespace hana {

void MonthReset(Game& game, Table& table) {
    game.ChosenBafuda = -1;
    game.SageFlag = false;
    game.SagePlayer = -1;
    game.BafudaCode.fill(kNoFuda);
    game.Log.Clear();
    for (PlayerRecord& rec : game.Players) {
        rec.Tefuda.fill(kNoFuda);
        rec.ToriHikari.fill(kNoFuda);
        rec.ToriTane.fill(kNoFuda);
        rec.ToriTan.fill(kNoFuda);
        rec.ToriKasu.fill(kNoFuda);
        rec.ToriSet = 0;
        rec.TeyakuShown = 0;
        rec.DekiyakuFlag.fill(false);
        rec.DekiyakuCount.fill(0);
    }
    for (auto& flags : game.TeyakuFlags) flags.fill(false);
    // Plans are made active again here, so the plans a resume turned off are remade at this point.
    for (ComPlanRecord& plan : game.ComPlan) plan = {true, -1, -1};

    for (int p = 0; p < kPlayers; ++p) table.BoxClear(CardBox::ToriFudas(p));
    for (int s = 0; s < kBafudaSlots; ++s) table.BoxClear(CardBox::Bafuda(s));
    for (int p = 0; p < kPlayers; ++p) {
        for (int s = 0; s < kTefudaSlots; ++s) table.BoxClear(CardBox::Tefuda(p, s));
    }
    table.BoxClear(CardBox::Yamafuda());
    table.YamafudaBack();
    for (int p = 0; p < kPlayers; ++p) table.SetSageState(p, "");
    table.SetSageCanButtonEnabled(false);
}

namespace {

// Four cards of one month lying on the dealt field go straight to the dealer.
void GiveFourToDealer(Game& game, Table& table) {
    // Each month is probed with its card month * 4. A count of 4 means all of that month's cards
    // lie on the field.
    for (int month = 0; month < 12; ++month) {
        const BafudaMatch match = MatchBafuda(game, month * 4);
        if (match.count != 4) continue;

        const int oya = game.OyaPlayer;
        std::array<FudaCode, 4> cards{};
        table.BafudaDraw();
        for (int i = 0; i < 4; ++i) {
            const int slot = match.slot[i];
            table.FudaFrame(CardBox::Bafuda(slot), PlayerColor(oya), 2);
            cards[i] = game.BafudaCode[slot];
            game.BafudaCode[slot] = kNoFuda;
        }
        TorifudaStore(game, oya, cards);
        game.Log.Append({MonthLogKind::DealerFour, static_cast<std::int8_t>(oya), kNoFuda,
                         FudaSetOf(cards), -1});
        table.TimeWait(3 * game.DisplayWait);
        for (int i = 0; i < 4; ++i) table.BoxClear(CardBox::Bafuda(match.slot[i]));
        table.BafudaDraw();
        table.TorifudaDraw(oya);
        table.TimeWait(2 * game.DisplayWait);
        return;  // six field cards cannot hold two such months
    }
}

}  // namespace

void FudaDeal(Game& game, Table& table, Random& random, Deck& deck, bool fullShuffle) {
    random.Reseed();
    // The deck is logged before any swap, so the log keeps the gathering in the order everyone
    // saw.
    if (!fullShuffle) game.Log.SetGathered(deck);
    constexpr int kFullSwaps = 500;
    int swaps = kFullSwaps;
    // A gathered deck gets only R(random, 16) + 5 swaps when R(random, 4) returns 0; for example,
    // a draw of 7 makes 12 swaps. Every other deal does 500.
    if (!fullShuffle && R(random, 4) + 1 == 1) swaps = R(random, 16) + 5;
    std::array<int, 2 * kFullSwaps> draws;
    // Each swap uses one pair of draws, and only the first 2 * swaps entries are filled and read.
    random.FillScaled(std::span(draws).first(2 * swaps), kDeckSize);
    for (int i = 0; i < swaps; ++i) std::swap(deck[draws[2 * i]], deck[draws[2 * i + 1]]);
    game.YamaCount = kYamaSlots;

    const int cut = R(random, kDeckSize);
    std::rotate(deck.begin(), deck.begin() + cut, deck.end());

    // The hands take the leading cards player by player. The field gets cards 21..26, and the pile
    // follows from 27.
    for (int p = 0; p < kPlayers; ++p) {
        std::copy_n(deck.begin() + p * kTefudaSlots, kTefudaSlots, game.Players[p].Tefuda.begin());
    }
    std::copy_n(deck.begin() + 21, 6, game.BafudaCode.begin());
    std::copy_n(deck.begin() + 27, kYamaSlots, game.YamafudaCode.begin());

    if (game.SortTefuda) ArraySort(game.Players[0].Tefuda, kTefudaSlots);

    // This runs before BaRateDecide, so four cards handed to the dealer no longer count toward the
    // level.
    GiveFourToDealer(game, table);
}

bool BafudaCheck(const Game& game, int code) {
    return std::find(game.BafudaCode.begin(), game.BafudaCode.end(), code) != game.BafudaCode.end();
}

namespace {

struct BaRule {
    std::int16_t rate;
    std::int16_t prevAfter;
    const char* name;
};

BaRule DecideBaRule(const Game& game) {
    // Cards 40 and 44 on the field decide first, then how many of 0, 8 and 28 lie there, then the
    // carried level p. With 40 and 44 both out, the rate is 4 and 4 carries on.
    const int p = game.PrevBaRate;
    const bool nov = BafudaCheck(game, 40);
    const bool dec = BafudaCheck(game, 44);
    const int lowLights =
        int{BafudaCheck(game, 0)} + int{BafudaCheck(game, 8)} + int{BafudaCheck(game, 28)};
    if (nov && dec) return {4, 4, TrNoop("Level", "絶場二代しばり")};
    if (nov || dec) return {4, 1, TrNoop("Level", "絶場")};
    if (lowLights >= 2)
        return p == 4 ? BaRule{4, 2, TrNoop("Level", "絶場")}
                      : BaRule{2, 2, TrNoop("Level", "大場二代しばり")};
    if (lowLights == 1)
        return p == 4 ? BaRule{4, 1, TrNoop("Level", "絶場")}
                      : BaRule{2, 1, TrNoop("Level", "大場")};
    if (p == 4) return {4, 1, TrNoop("Level", "絶場")};
    if (p == 2) return {2, 1, TrNoop("Level", "大場")};
    return {1, 1, TrNoop("Level", "小場")};
}

std::string MultiplierText(int rate) {
    return rate == 1 ? std::string() : "×" + std::to_string(rate);
}

}  // namespace

void BaRateDecide(Game& game, Table& table) {
    const BaRule rule = DecideBaRule(game);
    game.BaRate = rule.rate;
    game.PrevBaRate = rule.prevAfter;
    table.SetOddslabel(0, Tr("Level", rule.name));
    table.SetOddslabel(1, MultiplierText(rule.rate));
}

std::string BaName(int rate, int prevRate) {
    switch (rate) {
        case 4:
            // A prevRate equal to the rate marks the しばり form. DecideBaRule's six cases each store
            // a pair that gives back its own name here, so a resume can rebuild the name.
            return Tr("Level", prevRate == 4 ? "絶場二代しばり" : "絶場");
        case 2:
            return Tr("Level", prevRate == 2 ? "大場二代しばり" : "大場");
        case 1:
            return Tr("Level", "小場");
        default:
            Fatal("エラー発生(BaName)");
    }
}

void BaHyouziShow(Game& game, Table& table, SettingsStore& settings) {
    if (table.BaHyouziShow(BaName(game.BaRate, game.PrevBaRate))) {
        game.ShowBaWindow = false;
        settings.OptionWrite(game);
    }
}

void MonthStart(Game& game, Table& table, Random& random, SettingsStore& settings,
                MonthSteps& steps, Deck& deck, bool fullShuffle) {
    // The reset comes first, because FudaDeal fills the arrays it emptied and appends to the log
    // it cleared.
    MonthReset(game, table);
    FudaDeal(game, table, random, deck, fullShuffle);
    table.TefudaDraw();
    table.BafudaDraw();
    BaRateDecide(game, table);
    if (game.ShowBaWindow) BaHyouziShow(game, table, settings);
    steps.TeyakuStart(game);
    // Dealers 1 and 2 are computer players. With dealer 0, the month waits for the human's card.
    if (game.OyaPlayer == 1 || game.OyaPlayer == 2) steps.ComOyaPlay(game);
}

}  // namespace hana
