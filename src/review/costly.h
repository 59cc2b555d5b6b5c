#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/kifu_replay.h"

namespace hana {

// A decision that loses, by the strong search's estimate, this many ten or more against
// the best option is 疑問手; at the second figure 悪手.
inline constexpr int kDoubtfulCost = 12;  // 1貫
inline constexpr int kBadCost = 36;       // 3貫

enum class Grade : std::uint8_t { Fine, Doubtful, Bad };

// One of the human's decisions (a hand card, a field card, a sage answer), looked at from
// seat 0's fair view at that moment.
struct CostlyDecision {
    int month = 0;
    int index = 0;  // the human's choice in the month, from 0 (KifuMonth::human)
    int cycle = 0;  // the human's turn in the month, from 0
    HumanChoice played;
    HumanChoice best;
    double cost = 0;  // ten lost against the best option, estimated
    Grade grade = Grade::Fine;
    friend bool operator==(const CostlyDecision&, const CostlyDecision&) = default;
};

struct CostlyParams {
    // Deals the search samples for each decision: more than the hint's, and no clock, so
    // that a second look gives the same answer.
    int deals = 600;
    std::uint64_t seed = 1;
    const std::atomic<bool>* cancel = nullptr;
    // Called after each decision with the decisions done and the total.
    std::function<void(int, int)> progress;
};

// The human's decisions of every month (hand cards, field cards, sage answers; a sage stop
// has no rival to weigh), each estimated by the strong search; in the order made. Stops early (with what it has) when cancelled.
std::vector<CostlyDecision> CostlyDecisions(const KifuReplayResult& replay,
                                            const CostlyParams& params);

// The marked ones, the costliest first.
std::vector<CostlyDecision> Worst(std::vector<CostlyDecision> decisions);

const char* GradeName(Grade grade);  // "", "疑問手", "悪手"

}  // namespace hana
