#pragma once

#include <array>
#include <span>

#include "core/card_array.h"
#include "core/game.h"

namespace hana {

// The candidate cards of one choice, in positions 1..100; [0] unused, -1 = no entry.
inline constexpr int kCandidatePositions = 100;
using CandidateList = std::array<FudaCode, kCandidatePositions + 1>;

// How many of the listed cards the player has captured.
int PlanToriCount(const Game& game, int player, std::span<const FudaCode> list);

// Drops the plan once nobody can make it from its dekiyaku's cards, and aims it at the card
// a player is one short of; captured holds every player's TorifudaSet. The seven-ribbon
// plan watches no cards and is left as it stands; a plan outside 0..4 is fatal.
void PlanJudge(Game& game, int plan, const std::array<FudaSet, kPlayers>& captured);

// Judges every active plan that watches cards; the seven-ribbon plan is never judged.
void PlanUpdate(Game& game);

// The same, from every player's TorifudaSet.
void PlanUpdate(Game& game, const std::array<FudaSet, kPlayers>& captured);

// Writes the plan's candidate cards from position start on and returns the position after
// them. A plan outside 0..4 is fatal.
int FudaCodeWrite(int plan, int start, CandidateList& list);

// Rebuilds the list from the active plans, visited in ComPlanOrder, and returns the position
// after the last entry.
int PlanFudaList(const Game& game, CandidateList& list);

// Every card PlanFudaList would write.
FudaSet PlanCandidateSet(const Game& game);

// True when a plan aims at a card of month m for a player other than this one.
bool PlanTukiCheck(const Game& game, int player, int m);

}  // namespace hana
