/*
 * Builds what one seat may know of a game and turns that back into whole games for the search.
 * SeatViewOf copies the game, clears names and the path, puts kHiddenFuda in the opponents'
 * unshown hand cards and in every filled pile slot, and records the one card missing from every
 * array as inPlay. UnseenCards gathers the deck cards that are in no view array and not in play.
 * SampleDeal shuffles those cards into the hidden slots. SameView compares two views field by
 * field.
 */
#include "search/seat_view.h"

#include <array>
#include <bit>

#include "core/card_array.h"
#include "search/search_random.h"

namespace hana {

namespace {

// Takes the union of every card the full game holds: hands, captures, the field, and the first
// YamaCount pile slots, capped at kYamaSlots.
FudaSet PlacedCards(const Game& game) {
    FudaSet placed = 0;
    for (const PlayerRecord& rec : game.Players) {
        placed |= FudaSetOf(rec.Tefuda) | rec.ToriSet;
    }
    placed |= FudaSetOf(game.BafudaCode);
    for (int i = 0; i < game.YamaCount && i < kYamaSlots; ++i)
        placed |= FudaBit(game.YamafudaCode[i]);
    return placed;
}

}  // namespace

SeatView SeatViewOf(const Game& game, int seat) {
    SeatView view;
    view.seat = seat;
    Game& g = view.game;
    g = game;
    // Names and paths mean nothing to the search; cleared, copies of the view stay cheap.
    for (std::string& name : g.PlayerNames) name.clear();
    g.AppPath.clear();
    for (int p = 0; p < kPlayers; ++p) {
        if (p == seat) continue;
        for (FudaCode& card : g.Players[p].Tefuda) {
            // A card shown for a teyaku stays readable. Empty slots stay kNoFuda, so the hand's
            // size is still visible.
            if (card != kNoFuda && !(g.Players[p].TeyakuShown & FudaBit(card))) card = kHiddenFuda;
        }
    }
    for (int i = 0; i < kYamaSlots; ++i) {
        // Only the pile's size survives: the first YamaCount slots read as hidden and the rest as
        // empty.
        g.YamafudaCode[i] = i < g.YamaCount ? kHiddenFuda : kNoFuda;
    }
    // A card turned from the pile lies face up in no array while its taker chooses.
    const FudaSet missing = ~PlacedCards(game) & ((FudaSet{1} << kDeckSize) - 1);
    // The turned card is recognised only when exactly one card is missing. With no missing card,
    // or with several, inPlay stays kNoFuda; for example, if bit 17 alone is missing, inPlay is
    // 17.
    if (std::popcount(missing) == 1) view.inPlay = static_cast<FudaCode>(std::countr_zero(missing));
    return view;
}

FudaSet UnseenCards(const SeatView& view) {
    // Pile slots are left out because every one of them is hidden in a view, so the pile's cards
    // count among the unseen.
    FudaSet seen = FudaBit(view.inPlay);
    const Game& g = view.game;
    for (const PlayerRecord& rec : g.Players) seen |= FudaSetOf(rec.Tefuda) | rec.ToriSet;
    seen |= FudaSetOf(g.BafudaCode);
    // The mask keeps only the kDeckSize deck bits, so bits above the deck never count as unseen.
    return ~seen & ((FudaSet{1} << kDeckSize) - 1);
}

Game SampleDeal(const SeatView& view, std::uint64_t& state) {
    std::array<FudaCode, kDeckSize> unseen{};
    int n = 0;
    // `rest &= rest - 1` clears the lowest set bit on each pass, so the cards are listed in
    // ascending code order.
    for (FudaSet rest = UnseenCards(view); rest; rest &= rest - 1)
        unseen[n++] = static_cast<FudaCode>(std::countr_zero(rest));
    // Fisher-Yates: every order of the unseen cards equally likely.
    for (int i = n - 1; i > 0; --i) {
        // `state` is taken by reference, so a single stream of draws serves a whole run of deals.
        const int j = static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(i + 1)));
        std::swap(unseen[i], unseen[j]);
    }
    Game deal = view.game;
    int next = 0;
    for (PlayerRecord& rec : deal.Players) {
        for (FudaCode& card : rec.Tefuda)
            if (card == kHiddenFuda) card = next < n ? unseen[next++] : kNoFuda;
    }
    for (FudaCode& card : deal.YamafudaCode)
        if (card == kHiddenFuda) card = next < n ? unseen[next++] : kNoFuda;
    return deal;
}

// Names and AppPath are cleared in every view, so they are not compared.
bool SameView(const SeatView& a, const SeatView& b) {
    const Game& x = a.game;
    const Game& y = b.game;
    if (a.seat != b.seat || a.inPlay != b.inPlay) return false;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& r = x.Players[p];
        const PlayerRecord& s = y.Players[p];
        if (r.Tefuda != s.Tefuda || r.ToriHikari != s.ToriHikari || r.ToriTane != s.ToriTane ||
            r.ToriTan != s.ToriTan || r.ToriKasu != s.ToriKasu || r.Score != s.Score ||
            r.DekiyakuFlag != s.DekiyakuFlag || r.NewDekiyaku != s.NewDekiyaku ||
            r.TeyakuShown != s.TeyakuShown)
            return false;
    }
    return x.BafudaCode == y.BafudaCode && x.YamafudaCode == y.YamafudaCode &&
           x.YamaCount == y.YamaCount && x.OyaPlayer == y.OyaPlayer && x.TukiNo == y.TukiNo &&
           x.BaRate == y.BaRate && x.PrevBaRate == y.PrevBaRate && x.SageFlag == y.SageFlag &&
           x.SagePlayer == y.SagePlayer && x.TeyakuFlags == y.TeyakuFlags && x.Log == y.Log;
}

}  // namespace hana
