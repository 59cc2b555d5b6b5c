#include "search/inference.h"

#include <bit>
#include <cmath>

#include "com/com_choice.h"
#include "com/com_plan.h"
#include "core/card_array.h"
#include "core/colors.h"
#include "core/com_decider.h"
#include "core/silent_table.h"
#include "play/turn_play.h"
#include "search/search_random.h"
#include "teyaku/teyaku_check.h"

namespace hana {

namespace {

// The logged field choices replayed: the slot whose card the log says was taken.
class LoggedChoices final : public ComDecider {
  public:
    explicit LoggedChoices(const FudaSet& taken) : taken_(taken) {}
    int TefudaChoice(Game&, int) override { return -1; }
    int BafudaChoice(const Game& game, int, int, FudaCode, int s1, int s2) override {
        return (FudaBit(game.BafudaCode[s2]) & taken_) != 0 ? s2 : s1;
    }
    bool SageChoice(const Game&, int, Random&) override { return false; }

  private:
    const FudaSet& taken_;
};

class LoggedTable final : public SilentTable {
  public:
    LoggedTable(const Game& game, const FudaSet& taken) : game_(game), taken_(taken) {}
    int BafudaChoiceWait(int s1, int s2) override {
        return (FudaBit(game_.BafudaCode[s2]) & taken_) != 0 ? s2 : s1;
    }

  private:
    const Game& game_;
    const FudaSet& taken_;
};

// The cards a play moved, undone on sets: the field gets back what was taken, or loses the
// card that was laid on it.
void Undo(const MonthLogEntry& e, FudaSet& field, std::array<FudaSet, kPlayers>& tori) {
    if (e.cards == 0) {
        field &= ~FudaBit(e.card);
    } else {
        tori[e.seat] &= ~(e.cards | FudaBit(e.card));
        field |= e.cards;
    }
}

}  // namespace

HistoryModel::HistoryModel(const SeatView& view, const SeatPolicies& policies)
    : policies_(policies) {
    const Game& g = view.game;
    for (int p = 0; p < kPlayers; ++p) {
        if (p == view.seat) continue;
        for (int s = 0; s < kTefudaSlots; ++s)
            if (g.Players[p].Tefuda[s] == kHiddenFuda) hidden_[p] |= 1u << s;
        teyaku_[p] = g.TeyakuFlags[p];
    }
    // Only seat 0 of the scratch game is ever dealt a hand.
    for (PlayerRecord& rec : scratch_.Players) rec.Tefuda.fill(kNoFuda);
    if (g.Log.Incomplete()) return;
    usable_ = Replay(view);
}

bool HistoryModel::Replay(const SeatView& view) {
    const Game& g = view.game;
    const auto entries = g.Log.Entries();

    // Back from the view to the deal.
    FudaSet field = FudaSetOf(g.BafudaCode);
    std::array<FudaSet, kPlayers> tori{};
    std::array<std::array<FudaCode, kTefudaSlots>, kPlayers> hands{};
    for (int p = 0; p < kPlayers; ++p) {
        tori[p] = g.Players[p].ToriSet;
        hands[p] = g.Players[p].Tefuda;
    }
    int yama = g.YamaCount + (view.inPlay != kNoFuda ? 1 : 0);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const MonthLogEntry& e = *it;
        if (e.seat < 0 || e.seat >= kPlayers) {
            if (e.kind == MonthLogKind::TefudaPlay || e.kind == MonthLogKind::YamafudaTurn ||
                e.kind == MonthLogKind::DealerFour)
                return false;
            continue;
        }
        switch (e.kind) {
            case MonthLogKind::TefudaPlay:
                if (e.detail < 0 || e.detail >= kTefudaSlots) return false;
                hands[e.seat][e.detail] = e.card;
                Undo(e, field, tori);
                break;
            case MonthLogKind::YamafudaTurn:
                ++yama;
                Undo(e, field, tori);
                break;
            case MonthLogKind::DealerFour:
                tori[e.seat] &= ~e.cards;
                field |= e.cards;
                break;
            default:
                break;
        }
    }
    for (FudaSet t : tori)
        if (t != 0) return false;
    if (yama > kYamaSlots) return false;
    for (int p = 0; p < kPlayers; ++p) dealt_[p] = hands[p];
    dealtField_ = field;

    // Forward again through the rules, stopping at each modelled seat's hand play.
    Game game = g;
    game.BafudaCode.fill(kNoFuda);
    int slot = 0;
    for (FudaSet f = field; f; f &= f - 1) game.BafudaCode[slot++] = std::countr_zero(f);
    for (int p = 0; p < kPlayers; ++p) {
        PlayerRecord& rec = game.Players[p];
        rec.Tefuda = hands[p];
        rec.ToriHikari.fill(kNoFuda);
        rec.ToriTane.fill(kNoFuda);
        rec.ToriTan.fill(kNoFuda);
        rec.ToriKasu.fill(kNoFuda);
        rec.ToriSet = 0;
    }
    game.YamaCount = static_cast<std::int16_t>(yama);
    for (int i = 0; i < kYamaSlots; ++i) game.YamafudaCode[i] = i < yama ? kHiddenFuda : kNoFuda;
    for (ComPlanRecord& plan : game.ComPlan) plan = {true, -1, -1};
    game.TefudaPlaySlot = -1;

    FudaSet taken = 0;
    LoggedChoices choices(taken);
    LoggedTable table(game, taken);
    for (const MonthLogEntry& e : entries) {
        taken = e.cards;
        switch (e.kind) {
            case MonthLogKind::TefudaPlay: {
                if (game.Players[e.seat].Tefuda[e.detail] != e.card) return false;
                // Every seat that runs the cascade updates the shared plans as it chooses.
                PlanUpdate(game);
                if (e.seat != view.seat && policies_[e.seat] != SeatPolicy::Unknown) {
                    int held = 0;
                    for (FudaCode c : game.Players[e.seat].Tefuda) held += c != kNoFuda;
                    Decision d{game, e.detail, held};
                    d.before.Log.Clear();
                    decisions_[e.seat].push_back(std::move(d));
                }
                TefudaPlay(game, table, e.seat, e.detail, PlayerColor(e.seat), &choices);
                break;
            }
            case MonthLogKind::YamafudaTurn:
                if (game.YamaCount <= 0) return false;
                game.YamafudaCode[game.YamaCount - 1] = e.card;
                YamafudaPlay(game, table, e.seat, PlayerColor(e.seat), &choices);
                break;
            case MonthLogKind::DealerFour: {
                std::array<FudaCode, 4> four{};
                int n = 0;
                for (FudaSet c = e.cards; c && n < 4; c &= c - 1) four[n++] = std::countr_zero(c);
                for (FudaCode& card : game.BafudaCode)
                    if (FudaBit(card) & e.cards) card = kNoFuda;
                TorifudaStore(game, e.seat, four);
                break;
            }
            default:
                break;
        }
    }
    if (FudaSetOf(game.BafudaCode) != FudaSetOf(g.BafudaCode)) return false;
    for (int p = 0; p < kPlayers; ++p)
        if (game.Players[p].ToriSet != g.Players[p].ToriSet) return false;
    return true;
}

double HistoryModel::Misfit(int p, const std::array<FudaCode, kTefudaSlots>& cards) const {
    if (!usable_) return 0;
    const unsigned hidden = hidden_[p];
    double misfit = 0;

    // The hand as dealt, and the teyaku it would have shown.
    PlayerRecord& hand = scratch_.Players[0];
    for (int s = 0; s < kTefudaSlots; ++s)
        hand.Tefuda[s] = (hidden >> s) & 1 ? cards[s] : dealt_[p][s];
    for (auto& flags : scratch_.TeyakuFlags) flags.fill(false);
    for (std::string& text : scratch_.SanbonMonth) text.clear();
    scratch_.Log.Clear();
    SilentTable silent;
    TeyakuCheck(scratch_, silent);
    if (scratch_.TeyakuFlags[0] != teyaku_[p]) misfit += kMisfit;

    for (Decision& d : decisions_[p]) {
        Game& before = d.before;
        for (int s = 0; s < kTefudaSlots; ++s)
            if ((hidden >> s) & 1) before.Players[p].Tefuda[s] = cards[s];
        const auto plans = before.ComPlan;
        const int chosen = ComTefudaChoice(before, p);
        before.ComPlan = plans;
        if (chosen == d.slot) continue;
        // やさしい plays the cascade's card two times in three, else any card alike: a card
        // the cascade would not have played is 1 / (2n + 1) as likely as one it would.
        misfit += policies_[p] == SeatPolicy::Easy ? std::log(2.0 * d.held + 1) : kMisfit;
    }
    return misfit;
}

namespace {

using Hand = std::array<FudaCode, kTefudaSlots>;

// One seat's chain: `cards` holds the unseen cards, its first k the hand in the order of
// the hidden slots `slots`.
std::vector<Hand> ChainPool(const HistoryModel& model, int p, std::vector<FudaCode> cards,
                            const std::vector<int>& slots, std::uint64_t& state, int steps) {
    const int k = static_cast<int>(slots.size());
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < k; ++i) {
        const int j = i + static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(n - i)));
        std::swap(cards[i], cards[j]);
    }
    Hand hand{};
    const auto handOf = [&] {
        for (int i = 0; i < k; ++i) hand[slots[i]] = cards[i];
        return hand;
    };
    double misfit = model.Misfit(p, handOf());
    // Half the steps find the likely hands; the other half collect every fourth.
    const int burn = steps / 2;
    std::vector<std::pair<Hand, double>> kept;
    kept.reserve((steps - burn) / 4 + 1);
    for (int step = 0; step < steps; ++step) {
        // Swap a hand card with an unseen one, or, one time in five, two hand slots.
        const int i = static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(k)));
        int j;
        if (k > 1 && (n == k || SearchBelow(state, 5) == 0)) {
            j = static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(k - 1)));
            if (j >= i) ++j;
        } else if (n > k) {
            j = k + static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(n - k)));
        } else {
            j = i;
        }
        std::swap(cards[i], cards[j]);
        const double next = model.Misfit(p, handOf());
        const double u = SearchUniform(state);
        // Annealed while finding: a wrong play costs little at first, so the chain can
        // climb out of a hand that fits all but one play.
        const double heat = step < burn ? 0.02 + 0.98 * step / burn : 1.0;
        if (next <= misfit || u < std::exp((misfit - next) * heat)) {
            misfit = next;
        } else {
            std::swap(cards[i], cards[j]);
        }
        if (step >= burn && (step - burn) % 4 == 0) kept.emplace_back(handOf(), misfit);
    }
    // A chain still on its way down left hands that break the history: only the best stay.
    double best = HistoryModel::kMisfit;
    for (const auto& [h, m] : kept) best = std::min(best, m);
    std::vector<Hand> pool;
    for (const auto& [h, m] : kept)
        if (m < best + HistoryModel::kMisfit / 2) pool.push_back(h);
    return pool;
}

}  // namespace

HandSampler::HandSampler(const SeatView& view, const HistoryModel& model, std::uint64_t seed,
                         int steps)
    : view_(view) {
    if (!model.Usable()) return;
    std::vector<FudaCode> unseen;
    for (FudaSet rest = UnseenCards(view); rest; rest &= rest - 1)
        unseen.push_back(static_cast<FudaCode>(std::countr_zero(rest)));
    for (int p = 0; p < kPlayers; ++p) {
        if (p == view.seat) continue;
        std::vector<int> slots;
        for (int s = 0; s < kTefudaSlots; ++s)
            if ((model.HiddenSlots(p) >> s) & 1) slots.push_back(s);
        if (slots.empty() || slots.size() > unseen.size()) continue;
        pools_[p] = ChainPool(model, p, unseen, slots, seed, steps);
    }
}

Game HandSampler::Deal(std::uint64_t& state) const {
    std::array<FudaCode, kDeckSize> rest{};
    int n = 0;
    FudaSet free = UnseenCards(view_);
    Game deal = view_.game;
    // The seats' pools were drawn apart: hands that share a card are drawn again. Past the
    // last try a seat's slots stay hidden and are filled uniformly below.
    for (int attempt = 0; attempt < 64; ++attempt) {
        FudaSet left = free;
        Game tried = view_.game;
        bool apart = true;
        for (int p = 0; p < kPlayers && apart; ++p) {
            const auto& pool = pools_[p];
            if (pool.empty()) continue;
            const Hand& hand = pool[SearchBelow(state, static_cast<std::uint32_t>(pool.size()))];
            FudaSet used = 0;
            for (int s = 0; s < kTefudaSlots; ++s)
                if (tried.Players[p].Tefuda[s] == kHiddenFuda) used |= FudaBit(hand[s]);
            apart = (used & left) == used;
            if (!apart) break;
            for (int s = 0; s < kTefudaSlots; ++s)
                if (tried.Players[p].Tefuda[s] == kHiddenFuda) tried.Players[p].Tefuda[s] = hand[s];
            left &= ~used;
        }
        if (apart) {
            deal = std::move(tried);
            free = left;
            break;
        }
    }
    for (FudaSet f = free; f; f &= f - 1) rest[n++] = static_cast<FudaCode>(std::countr_zero(f));
    for (int i = n - 1; i > 0; --i) {
        const int j = static_cast<int>(SearchBelow(state, static_cast<std::uint32_t>(i + 1)));
        std::swap(rest[i], rest[j]);
    }
    int next = 0;
    for (PlayerRecord& rec : deal.Players)
        for (FudaCode& card : rec.Tefuda)
            if (card == kHiddenFuda) card = next < n ? rest[next++] : kNoFuda;
    for (FudaCode& card : deal.YamafudaCode)
        if (card == kHiddenFuda) card = next < n ? rest[next++] : kNoFuda;
    return deal;
}

}  // namespace hana
