#include "search/playout.h"

#include "com/com_choice.h"
#include "com/rule_decider.h"
#include "core/colors.h"
#include "core/month_start.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/silent_table.h"
#include "play/month_end.h"
#include "play/sage.h"
#include "play/turn_play.h"
#include "search/search_random.h"
#include "search/seat_view.h"
#include "teyaku/teyaku_settle.h"

namespace hana {

namespace {

// Every seat the rule-based player; the first field choice may be forced to a candidate.
// The searching seat may look ahead instead (see Lookahead).
class PlayoutDecider final : public ComDecider {
  public:
    int forced = -1;
    int lookahead = -1;  // the seat that looks ahead, if any
    Lookahead plan;
    std::uint64_t seed = 0;

    int TefudaChoice(Game& game, int player) override {
        // The cascade runs either way: it keeps the computer players' plans up to date.
        const int rule = ComTefudaChoice(game, player);
        if (player != lookahead || rule < 0 || plan.decisions == 0) return rule;
        --plan.decisions;
        return BestOf(game, player, SeatDecision{});
    }
    int BafudaChoice(const Game& game, int, int, FudaCode, int s1, int s2) override {
        return Take(game, s1, s2);
    }
    bool SageChoice(const Game& game, int player, Random& random) override {
        if (player == lookahead) return BestOf(game, player, {SeatDecision::Kind::Sage}) == 1;
        return rule_.SageChoice(game, player, random);
    }
    int Take(const Game& game, int s1, int s2) {
        if (forced < 0) return ComBafudaChoice(game, s1, s2);
        const int chosen = forced;
        forced = -1;
        return chosen;
    }

  private:
    int BestOf(const Game& game, int player, const SeatDecision& decision) {
        int slots[kTefudaSlots];
        const int k = Candidates(game, player, decision, slots);
        if (k < 2) return slots[0];
        int values[kTefudaSlots]{};
        if (plan.deals == 0) {
            for (int c = 0; c < k; ++c) values[c] = Playout(game, player, decision, slots[c], seed);
        } else {
            const SeatView view = SeatViewOf(game, player);
            for (int d = 0; d < plan.deals; ++d) {
                const Game deal = SampleDeal(view, seed);
                const std::uint64_t draws = SearchMix(seed);
                for (int c = 0; c < k; ++c)
                    values[c] += Playout(deal, player, decision, slots[c], draws);
            }
        }
        int best = slots[0];
        int bestValue = 0;
        for (int c = 0; c < k; ++c) {
            const int v = values[c];
            if (c == 0 || v > bestValue) {
                best = slots[c];
                bestValue = v;
            }
        }
        return best;
    }
    RuleDecider rule_;
};

// Seat 0 asks the table; here it answers as the rule-based player would, and the month's
// result ends the playout.
class PlayoutTable final : public SilentTable {
  public:
    PlayoutTable(const Game& game, Random& random, PlayoutDecider& decider)
        : game_(game), random_(random), decider_(decider) {}
    int BafudaChoiceWait(int s1, int s2) override { return decider_.Take(game_, s1, s2); }
    bool SageAsk(const std::string&) override {
        return decider_.SageChoice(game_, 0, random_);
    }
    MonthResultButton MonthResultShow(const MonthResultSheet&) override {
        return MonthResultButton::GameEnd;
    }
    bool GameResultShow(const GameResultSheet&) override { return false; }

  private:
    const Game& game_;
    Random& random_;
    PlayoutDecider& decider_;
};

// Only the blow-out can happen within a month; it takes the teyaku payments back.
class PlayoutMonthSteps final : public MonthSteps {
  public:
    explicit PlayoutMonthSteps(Table& table) : table_(table) {}
    void TeyakuStart(Game&) override {}
    void ComOyaPlay(Game&) override {}
    void TeyakuFukikesi(Game& game) override { hana::TeyakuFukikesi(game, table_); }

  private:
    Table& table_;
};

// The rest of a turn cycle from `next`, and whole cycles after it, as the table's turn
// cycle plays them, until the month ends.
void PlayOn(Game& game, Ports& ports, int next) {
    for (;;) {
        for (int player = next; player < kPlayers; ++player) {
            const int slot = DeciderOf(ports.com).TefudaChoice(game, player);
            if (slot < 0) return;  // no card left to play: nothing more can happen
            TurnPlay(game, ports.table, player, slot, ports.com);
            if (SageStep(game, ports, player)) return;
            if (game.YamaCount == 0) {
                MonthEnd(game, ports, game.SageFlag ? 7 : 1, game.SagePlayer, -1);
                return;
            }
        }
        next = 0;
    }
}

// A computer dealer's opening turns, before the human's first: the seats up to the last
// play on with no dekiyaku step, as the month start plays them.
bool OpeningTurn(const Game& game, int player) {
    if (player == 0 || game.OyaPlayer == 0 || player < game.OyaPlayer) return false;
    for (FudaCode card : game.Players[0].Tefuda)
        if (card == kNoFuda) return false;
    return true;
}

void AfterTurn(Game& game, Ports& ports, int player, bool opening) {
    if (opening) {
        for (int next = player + 1; next < kPlayers; ++next) {
            const int slot = DeciderOf(ports.com).TefudaChoice(game, next);
            if (slot < 0) return;
            TurnPlay(game, ports.table, next, slot, ports.com);
        }
        PlayOn(game, ports, 0);
        return;
    }
    if (SageStep(game, ports, player)) return;
    if (game.YamaCount == 0) {
        MonthEnd(game, ports, game.SageFlag ? 7 : 1, game.SagePlayer, -1);
        return;
    }
    PlayOn(game, ports, player + 1);
}

}  // namespace

int Candidates(const Game& game, int seat, const SeatDecision& decision,
               int out[kTefudaSlots]) {
    switch (decision.kind) {
        case SeatDecision::Kind::Tefuda: {
            int n = 0;
            for (int s = 0; s < kTefudaSlots; ++s)
                if (game.Players[seat].Tefuda[s] != kNoFuda) out[n++] = s;
            return n;
        }
        case SeatDecision::Kind::Bafuda:
            out[0] = decision.s1;
            out[1] = decision.s2;
            return 2;
        case SeatDecision::Kind::Sage:
            out[0] = 1;
            out[1] = 0;
            return 2;
    }
    return 0;
}

int Playout(const Game& game, int seat, const SeatDecision& decision, int candidate,
            std::uint64_t seed, Lookahead lookahead) {
    return PlayoutGame(game, seat, decision, candidate, seed, lookahead).Players[seat].Score -
           game.Players[seat].Score;
}

Game PlayoutGame(Game game, int seat, const SeatDecision& decision, int candidate,
                 std::uint64_t seed, Lookahead lookahead) {
    SearchRandom random(seed);
    PlayoutDecider decider;
    if (lookahead.decisions > 0) {
        decider.lookahead = seat;
        decider.plan = lookahead;
        decider.seed = SearchMix(seed);
    }
    PlayoutTable table(game, random, decider);
    MemorySettings settings;
    PlayoutMonthSteps steps(table);
    NoRecords records;
    Ports ports{table, random, settings, steps, records, &decider};
    game.DisplayWait = 0;
    const bool opening = OpeningTurn(game, seat);

    switch (decision.kind) {
        case SeatDecision::Kind::Tefuda:
            TurnPlay(game, table, seat, candidate, &decider);
            AfterTurn(game, ports, seat, opening);
            break;
        case SeatDecision::Kind::Bafuda:
            decider.forced = candidate;
            if (decision.handSlot >= 0) {
                TurnPlay(game, table, seat, decision.handSlot, &decider);
            } else {
                // The turned card goes back on top of the pile and is turned again.
                game.YamafudaCode[game.YamaCount++] = decision.card;
                YamafudaPlay(game, table, seat, PlayerColor(seat), &decider);
            }
            AfterTurn(game, ports, seat, opening);
            break;
        case SeatDecision::Kind::Sage:
            if (candidate) {
                SageDeclare(game, ports, seat);
                if (game.YamaCount > 0) PlayOn(game, ports, seat + 1);
            } else {
                MonthEnd(game, ports, 3, seat, -1);
            }
            break;
    }
    return game;
}

}  // namespace hana
