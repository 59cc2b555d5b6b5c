#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "search/inference.h"
#include "search/playout.h"
#include "search/seat_view.h"

namespace hana {

struct SearchParams {
    std::uint64_t seed = 1;
    // At most this many sampled deals; every live candidate is played on each.
    int maxDeals = 4000;
    // Stop after this long even with deals left (0: no clock, for reproducible runs).
    double seconds = 0.2;
    // Deals played by every candidate before any is dropped.
    int minDeals = 24;
    // A candidate is dropped when the leader beats it on the shared deals by more than this
    // many standard errors of the paired difference.
    double dropZ = 2.5;
    // Set from outside to stop at once with the best so far (the program is ending).
    const std::atomic<bool>* cancel = nullptr;
    // How the other seats are known to choose; unknown seats are held only to the teyaku.
    SeatPolicies policies{};
    // Sample the hidden cards as the month's history makes them likely (off: uniformly).
    bool inference = true;
    // With inference: after a month played out, where the deck was gathered from the
    // captured cards, read where the cards lie from the order they were gathered in.
    bool gathered = true;
    // Steps of each hidden hand's Markov chain, once a decision.
    int chainSteps = 400;
    // How the seat's own later choices in a playout are made. Off by default (the cascade
    // makes them): looking ahead at the next card on the playout's deal gained a few kan
    // at equal deals, within chance, at three times the cost.
    Lookahead lookahead{};
    // In the last months a playout also counts first place at the game's end, worth this
    // much in the score's unit (12 to the kan); 0 counts kan alone.
    int standingWeight = 60;
};

// What first place adds to a playout's value in month `tuki`: all of it in the last month,
// half in the one before, where a month still remains to turn it round.
int StandingWeight(int tuki, int weight);

// A playout's value to `seat`: its score change, and in the last months its share of first
// place as the scores then stand.
int PlayoutValue(const Game& start, const Game& end, int seat, int weight);

// The default for a computer seat in the window: about 200 ms, never much more.
inline SearchParams DefaultSearchParams(std::uint64_t seed) {
    SearchParams params;
    params.seed = seed;
    return params;
}

struct SearchResult {
    int choice = -1;            // the candidate chosen: a slot, or 1/0 for sage/stop
    int deals = 0;              // deals sampled
    long playouts = 0;
    std::vector<int> candidates;
    std::vector<double> means;  // each candidate's mean over the deals it was played on
};

// Chooses the answer to `decision` with the best mean month result for the view's seat,
// over deals sampled from the view, each candidate played on the same deals with the same
// draws. Candidates that fall clearly behind on the shared deals are dropped, and the
// search ends when one is left, the deals run out or the time is up. The view is all it
// sees of the game.
SearchResult Search(const SeatView& view, const SeatDecision& decision,
                    const SearchParams& params);

// How a search is run: at once by default; the window runs it on a worker thread.
using SearchRunner =
    std::function<SearchResult(const SeatView&, const SeatDecision&, const SearchParams&)>;

}  // namespace hana
