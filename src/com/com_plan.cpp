/*
 * Keeps the computer player's dekiyaku plans up to date and turns them into candidate cards.
 * PlanUpdate rechecks each active plan against every player's captured set, dropping plans that
 * are finished or contested and aiming the rest at the card a player lacks by one. PlanFudaList
 * and PlanCandidateSet then give the active plans' candidate cards, as an ordered 1-based list or
 * as one set.
 */
#include "com/com_plan.h"

#include <bit>

#include "com/com_lookup.h"
#include "core/dekiyaku_cards.h"
#include "core/fatal.h"

namespace hana {

namespace {

// The candidate cards each plan writes, by plan.
constexpr std::array<FudaCode, 5> kLightCandidates{0, 28, 44, 8, 40};
constexpr std::array<FudaCode, 9> kRibbonCandidates{1, 5, 9, 21, 33, 37, 13, 17, 25};
constexpr std::array<FudaCode, 3> kAotanCandidates{21, 33, 37};
constexpr std::array<FudaCode, 3> kAkatanCandidates{1, 5, 9};
// Indexed by plan: the first two plans share the light candidates.
constexpr std::array<std::span<const FudaCode>, kDekiyakuKinds> kPlanCandidates{
    kLightCandidates, kLightCandidates, kRibbonCandidates, kAotanCandidates, kAkatanCandidates};

// The same candidates as bit sets, built at compile time, so PlanCandidateSet needs no loop over
// cards.
constexpr std::array<FudaSet, kDekiyakuKinds> kPlanCandidateSets = [] {
    std::array<FudaSet, kDekiyakuKinds> sets{};
    for (int plan = 0; plan < kDekiyakuKinds; ++plan) sets[plan] = FudaSetOf(kPlanCandidates[plan]);
    return sets;
}();

}  // namespace

int PlanToriCount(const Game& game, int player, std::span<const FudaCode> list) {
    int count = 0;
    // Asks TorifudaCheck card by card, so a card listed twice counts twice.
    for (FudaCode card : list) count += TorifudaCheck(game, player, card) ? 1 : 0;
    return count;
}

void PlanJudge(Game& game, int plan, const std::array<FudaSet, kPlayers>& captured) {
    if (plan < 0 || plan >= kDekiyakuKinds) Fatal("エラー発生(PlanJudge)");
    // The seven-ribbon plan has no cards: "all held" would drop it at once.
    const FudaSet cards = kDekiyakuCards[plan];
    if (cards == 0) return;
    ComPlanRecord& rec = game.ComPlan[plan];
    // Asked of the cards each player still lacks, so no count is needed: all held, none
    // held, or exactly one missing. Without branches: who holds what comes in no order.
    std::array<FudaSet, kPlayers> missing{};
    int complete = 0;
    int holders = 0;
    for (int p = 0; p < kPlayers; ++p) {
        missing[p] = cards & ~captured[p];
        complete |= int{missing[p] == 0};
        holders += int{(cards & captured[p]) != 0};
    }
    // A plan stays active only while no player holds all its cards and at most one player holds
    // any; once dropped, nothing here turns it active again.
    rec.Active = rec.Active && complete == 0 && holders < 2;
    if (!rec.Active) return;

    for (int p = 0; p < kPlayers; ++p) {
        const FudaSet lack = missing[p];
        // Only a lack of exactly one card aims the plan: lack & (lack - 1) clears the lowest bit,
        // so it is zero only for a single bit. With several players one short, the last in index
        // order is kept.
        if (lack == 0 || (lack & (lack - 1)) != 0) continue;
        rec.TargetPlayer = static_cast<std::int16_t>(p);
        rec.TargetFuda = static_cast<FudaCode>(std::countr_zero(lack));
    }
}

void PlanUpdate(Game& game) {
    PlanUpdate(game, TorifudaSets(game));
}

void PlanUpdate(Game& game, const std::array<FudaSet, kPlayers>& captured) {
    // Only these four plans are judged, and only while active, so a dropped plan stays dropped.
    for (int plan : {kGokou, kShikou, kAotan, kAkatan}) {
        if (game.ComPlan[plan].Active) PlanJudge(game, plan, captured);
    }
}

int FudaCodeWrite(int plan, int start, CandidateList& list) {
    if (plan < 0 || plan >= kDekiyakuKinds) Fatal("エラー発生(FudaCodeWrite)");
    int pos = start;
    for (FudaCode card : kPlanCandidates[plan]) {
        // The five plans together write 25 entries; never write past the list.
        if (pos < 1 || pos > kCandidatePositions) break;
        list[pos++] = card;
    }
    return pos;
}

int PlanFudaList(const Game& game, CandidateList& list) {
    // Cleared first, so no entry of an earlier build is left past the returned position.
    list.fill(kNoFuda);
    int pos = 1;
    for (int plan : ComPlanOrder) {
        if (game.ComPlan[plan].Active) pos = FudaCodeWrite(plan, pos, list);
    }
    // With no plan active this is 1, so a caller's range 1..end-1 is empty.
    return pos;
}

FudaSet PlanCandidateSet(const Game& game) {
    FudaSet set = 0;
    for (int plan = 0; plan < kDekiyakuKinds; ++plan) {
        // FudaSet{0} - 1 is all ones and 0 - 0 is zero, so each plan's set is kept only while it
        // is Active, without a branch.
        set |= kPlanCandidateSets[plan] & (FudaSet{0} - FudaSet{game.ComPlan[plan].Active});
    }
    return set;
}

bool PlanTukiCheck(const Game& game, int player, int m) {
    for (const ComPlanRecord& rec : game.ComPlan) {
        // TargetFuda >= 0 skips plans not yet aimed at a card, and TargetPlayer != player leaves
        // out this player's own aims.
        if (rec.Active && rec.TargetPlayer != player && rec.TargetFuda >= 0 &&
            TukiOf(rec.TargetFuda) == m) {
            return true;
        }
    }
    return false;
}

}  // namespace hana
