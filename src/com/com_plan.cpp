#include "com/com_plan.h"

#include <bit>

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
    static constexpr std::array<std::span<const FudaCode>, kDekiyakuKinds> kCandidates{
        kLightCandidates, kLightCandidates, kRibbonCandidates, kAotanCards, kAkatanCards};
    if (plan < 0 || plan >= kDekiyakuKinds) Fatal("エラー発生(FudaCodeWrite)");
    return kCandidates[plan];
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

constexpr FudaSet SetOf(std::span<const FudaCode> cards) {
    FudaSet set = 0;
    for (FudaCode card : cards) set |= FudaBit(card);
    return set;
}

// Without a hardware count the library's would be a call; a plan's cards fit in one word.
constexpr int CountOf(FudaSet set) {
    set = set - ((set >> 1) & 0x5555555555555555);
    set = (set & 0x3333333333333333) + ((set >> 2) & 0x3333333333333333);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((set * 0x0101010101010101) >> 56);
}

}  // namespace

namespace {

// Inlined into PlanUpdate, where each plan's cards are known and their count folds away.
inline void Judge(ComPlanRecord& rec, FudaSet cards,
                  const std::array<FudaSet, kPlayers>& captured) {
    const int n = CountOf(cards);
    std::array<int, kPlayers> counts{};
    int complete = 0;
    int holders = 0;
    // Counted without branches: who holds what comes in no order.
    for (int p = 0; p < kPlayers; ++p) {
        counts[p] = CountOf(captured[p] & cards);
        complete |= int{counts[p] == n};
        holders += int{counts[p] > 0};
    }
    rec.Active = rec.Active && complete == 0 && holders < 2;
    if (!rec.Active) return;

    for (int p = 0; p < kPlayers; ++p) {
        if (counts[p] != n - 1) continue;
        rec.TargetPlayer = static_cast<std::int16_t>(p);
        rec.TargetFuda = static_cast<FudaCode>(std::countr_zero(cards & ~captured[p]));
    }
}

}  // namespace

void PlanJudge(Game& game, int plan, FudaSet cards, const std::array<FudaSet, kPlayers>& captured) {
    Judge(game.ComPlan[plan], cards, captured);
}

void PlanUpdate(Game& game) {
    PlanUpdate(game, AllTorifuda(game));
}

void PlanUpdate(Game& game, const std::array<FudaSet, kPlayers>& captured) {
    static constexpr FudaSet kGokou = SetOf(kGokouCards);
    static constexpr FudaSet kShikou = SetOf(kShikouCards);
    static constexpr FudaSet kAotan = SetOf(kAotanCards);
    static constexpr FudaSet kAkatan = SetOf(kAkatanCards);
    if (game.ComPlan[0].Active) Judge(game.ComPlan[0], kGokou, captured);
    if (game.ComPlan[1].Active) Judge(game.ComPlan[1], kShikou, captured);
    if (game.ComPlan[3].Active) Judge(game.ComPlan[3], kAotan, captured);
    if (game.ComPlan[4].Active) Judge(game.ComPlan[4], kAkatan, captured);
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

FudaSet PlanCandidateSet(const Game& game) {
    static constexpr std::array<FudaSet, kDekiyakuKinds> kSets{
        SetOf(kLightCandidates), SetOf(kLightCandidates), SetOf(kRibbonCandidates),
        SetOf(kAotanCards), SetOf(kAkatanCards)};
    FudaSet set = 0;
    for (int plan = 0; plan < kDekiyakuKinds; ++plan) {
        set |= kSets[plan] & (FudaSet{0} - FudaSet{game.ComPlan[plan].Active});
    }
    return set;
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
