#include "com/com_plan.h"

#include "com/com_lookup.h"
#include "core/fatal.h"
#include "play/dekiyaku.h"

namespace hana {

namespace {

// The cards each plan judges; the seven-ribbon plan has none.
constexpr std::array<FudaCode, 5> kGokouCards{0, 8, 28, 40, 44};
constexpr std::array<FudaCode, 4> kShikouCards{0, 8, 28, 44};
constexpr std::array<FudaCode, 3> kAotanCards{21, 33, 37};
constexpr std::array<FudaCode, 3> kAkatanCards{1, 5, 9};

// The candidate cards each plan writes.
constexpr std::array<FudaCode, 5> kLightCandidates{0, 28, 44, 8, 40};
constexpr std::array<FudaCode, 9> kRibbonCandidates{1, 5, 9, 21, 33, 37, 13, 17, 25};

std::span<const FudaCode> PlanCandidates(int plan) {
    switch (plan) {
        case 0:
        case 1:
            return kLightCandidates;
        case 2:
            return kRibbonCandidates;
        case 3:
            return kAotanCards;
        case 4:
            return kAkatanCards;
        default:
            Fatal("エラー発生(FudaCodeWrite)");
    }
}

}  // namespace

int PlanToriCount(const Game& game, int player, std::span<const FudaCode> list) {
    int count = 0;
    for (FudaCode card : list) count += TorifudaCheck(game, player, card) ? 1 : 0;
    return count;
}

namespace {

std::array<FudaSet, kPlayers> AllTorifuda(const Game& game) {
    std::array<FudaSet, kPlayers> captured{};
    for (int p = 0; p < kPlayers; ++p) captured[p] = TorifudaSet(game, p);
    return captured;
}

// A template so that the plans' own lists, known when compiled, fold into constant bits.
template <typename List>
void Judge(ComPlanRecord& rec, const List& list, const std::array<FudaSet, kPlayers>& captured) {
    const int n = static_cast<int>(list.size());
    std::array<int, kPlayers> counts{};
    for (FudaCode card : list) {
        const FudaSet bit = FudaBit(card);
        for (int p = 0; p < kPlayers; ++p) counts[p] += (captured[p] & bit) != 0 ? 1 : 0;
    }
    int holders = 0;
    for (int p = 0; p < kPlayers; ++p) {
        if (counts[p] == n) rec.Active = false;
        if (counts[p] > 0) ++holders;
    }
    if (holders >= 2) rec.Active = false;
    if (!rec.Active) return;

    for (int p = 0; p < kPlayers; ++p) {
        if (counts[p] != n - 1) continue;
        for (int i = n - 1; i >= 0; --i) {
            if ((captured[p] & FudaBit(list[i])) == 0) {
                rec.TargetPlayer = static_cast<std::int16_t>(p);
                rec.TargetFuda = list[i];
                break;
            }
        }
    }
}

}  // namespace

void PlanJudge(Game& game, int plan, std::span<const FudaCode> list) {
    Judge(game.ComPlan[plan], list, AllTorifuda(game));
}

void PlanUpdate(Game& game) {
    PlanUpdate(game, AllTorifuda(game));
}

void PlanUpdate(Game& game, const std::array<FudaSet, kPlayers>& captured) {
    if (game.ComPlan[0].Active) Judge(game.ComPlan[0], kGokouCards, captured);
    if (game.ComPlan[1].Active) Judge(game.ComPlan[1], kShikouCards, captured);
    if (game.ComPlan[3].Active) Judge(game.ComPlan[3], kAotanCards, captured);
    if (game.ComPlan[4].Active) Judge(game.ComPlan[4], kAkatanCards, captured);
}

int FudaCodeWrite(int plan, int start, CandidateList& list) {
    int pos = start;
    for (FudaCode card : PlanCandidates(plan)) {
        // The five plans together write 25 entries; never write past the list.
        if (pos < 1 || pos > kCandidatePositions) break;
        list[pos++] = card;
    }
    return pos;
}

int PlanFudaList(const Game& game, CandidateList& list) {
    list.fill(kNoFuda);
    int pos = 1;
    for (int plan : ComPlanOrder) {
        if (game.ComPlan[plan].Active) pos = FudaCodeWrite(plan, pos, list);
    }
    return pos;
}

bool PlanTukiCheck(const Game& game, int player, int m) {
    for (const ComPlanRecord& rec : game.ComPlan) {
        if (rec.Active && rec.TargetPlayer != player && rec.TargetFuda >= 0 &&
            TukiOf(rec.TargetFuda) == m) {
            return true;
        }
    }
    return false;
}

}  // namespace hana
