// The match tool: levels seated against each other over whole games.
//
//   selfplay --levels A,B,C [--games N] [--seed S] [--first G] [--budget D | --clock]
//   selfplay --match strong|easy [--deals N] [--seed S] [--first D] [--budget D | --clock]
//
// Levels are easy, normal and strong; seat 0 may also be random (the self-play policy).
// The duplicate match plays every deal once with the candidate level in a seat and once
// with normal in that same seat, every other seat normal, the seat rotated over the three
// positions; "--match strong" measures easy on the same deals too. A strong seat searches
// a fixed number of deals per decision (--budget, default 300) unless --clock gives it the
// window's time limit. --no-inference, --no-gathered, --lookahead N [--inner D] (off by
// default) and --standing W (0: kan alone) switch the strong seat's parts, for measuring
// what each gains; --games-out F writes every game for pairing two runs
// (tools/selfplay/paired.py). With --levels, --last-months N plays only each game's last N
// months and --light-month one month dealt from a lightly shuffled gathering: paired month
// by month, far less noisy than whole games.
#include "selfplay/match.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "com/easy_decider.h"
#include "com/rule_decider.h"
#include "search/level_decider.h"
#include "search/strong_decider.h"
#include "selfplay/seeded_random.h"
#include "selfplay/self_play.h"
#include "selfplay/usage.h"

namespace hana::selfplay {

namespace {

enum class Level { Random, Easy, Normal, Strong };

bool ParseLevel(const char* text, Level& level) {
    const std::string name(text);
    if (name == "random") level = Level::Random;
    else if (name == "easy") level = Level::Easy;
    else if (name == "normal") level = Level::Normal;
    else if (name == "strong") level = Level::Strong;
    else return false;
    return true;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Random: return "random";
        case Level::Easy: return "easy";
        case Level::Normal: return "normal";
        case Level::Strong: return "strong";
    }
    return "?";
}

// Mean, spread and a normal 95 % interval of a series.
struct Series {
    long n = 0;
    double sum = 0;
    double sq = 0;
    void Add(double x) {
        ++n;
        sum += x;
        sq += x * x;
    }
    double Mean() const { return n ? sum / n : 0; }
    double Sd() const {
        if (n < 2) return 0;
        const double m = Mean();
        return std::sqrt(std::max(0.0, (sq - n * m * m) / (n - 1)));
    }
    double Half() const { return n ? 1.96 * Sd() / std::sqrt(static_cast<double>(n)) : 0; }
};

// Every decision's time, for the median, 95th percentile and maximum.
struct Times {
    std::vector<double> seconds;
    static void Record(void* context, double s) {
        static_cast<Times*>(context)->seconds.push_back(s);
    }
    void Print(const char* label) {
        if (seconds.empty()) return;
        std::sort(seconds.begin(), seconds.end());
        const auto at = [&](double q) {
            return seconds[std::min(seconds.size() - 1,
                                    static_cast<std::size_t>(q * (seconds.size() - 1) + 0.5))];
        };
        std::printf("  %s decisions %zu: median %.1f ms, p95 %.1f ms, max %.1f ms\n", label,
                    seconds.size(), 1e3 * at(0.5), 1e3 * at(0.95), 1e3 * seconds.back());
    }
};

struct Options {
    long games = 300;
    long first = 0;
    std::uint64_t seed = 1;
    int budget = 300;
    bool clock = false;
    // What a strong seat uses, each part of it switchable for measuring what it gains.
    bool inference = SearchParams{}.inference;
    bool gathered = SearchParams{}.gathered;
    // Every game one month alone, dealt from a gathered deck shuffled lightly.
    bool lightMonth = false;
    int lastMonths = 0;  // only the last N months of each game
    int chainSteps = SearchParams{}.chainSteps;
    Lookahead lookahead = SearchParams{}.lookahead;
    int standing = SearchParams{}.standingWeight;
    int minDeals = SearchParams{}.minDeals;
    double dropZ = SearchParams{}.dropZ;
    // Every duplicate game's line goes here too, for pairing two runs deal by deal.
    std::FILE* gamesOut = nullptr;
};

// What a strong seat may know of the others: the computer levels are public.
SeatPolicies PoliciesOf(const std::array<Level, kPlayers>& levels) {
    SeatPolicies policies{};
    for (int p = 0; p < kPlayers; ++p) {
        if (levels[p] == Level::Normal) policies[p] = SeatPolicy::Rule;
        if (levels[p] == Level::Easy) policies[p] = SeatPolicy::Easy;
    }
    return policies;
}

// One seat's player for one game, with what it needs kept alive.
struct Player {
    std::unique_ptr<SeededRandom> chance;
    std::unique_ptr<ComDecider> decider;
};

Player MakePlayer(Level level, const Options& options, std::uint64_t seed, Times* times,
                  const SeatPolicies& policies) {
    Player player;
    player.chance = std::make_unique<SeededRandom>(seed);
    switch (level) {
        case Level::Random:
            break;
        case Level::Easy:
            player.decider = std::make_unique<EasyDecider>(*player.chance);
            break;
        case Level::Normal:
            player.decider = std::make_unique<RuleDecider>();
            break;
        case Level::Strong: {
            SearchParams params = DefaultSearchParams(seed);
            if (!options.clock) {
                params.maxDeals = options.budget;
                params.seconds = 0;
            }
            params.inference = options.inference;
            params.gathered = options.gathered;
            params.chainSteps = options.chainSteps;
            params.lookahead = options.lookahead;
            params.standingWeight = options.standing;
            params.minDeals = options.minDeals;
            params.dropZ = options.dropZ;
            auto strong = std::make_unique<StrongDecider>(params);
            strong->SetPolicies(policies);
            if (times) {
                strong->onDecision = &Times::Record;
                strong->context = times;
            }
            player.decider = std::move(strong);
            break;
        }
    }
    return player;
}

// Plays one game with these levels; returns the final scores, in ten.
std::array<int, kPlayers> PlayWith(const std::array<Level, kPlayers>& levels,
                                   const Options& options, long game, Stats& stats,
                                   Times* times) {
    std::array<Player, kPlayers> players;
    SeatDeciders seats;
    RuleDecider rule;
    std::uint64_t mix = options.seed * 0xD1B54A32D192ED03ull + static_cast<std::uint64_t>(game);
    for (int p = 0; p < kPlayers; ++p) {
        players[p] = MakePlayer(levels[p], options, SplitMix(mix), times, PoliciesOf(levels));
        seats.seat[p] = players[p].decider ? players[p].decider.get() : &rule;
        seats.chance[p] = players[p].chance.get();
    }
    std::array<int, kPlayers> scores{};
    Seating seating;
    seating.lightMonth = options.lightMonth;
    seating.lastMonths = options.lastMonths;
    seating.com = &seats;
    if (levels[0] != Level::Random) {
        seating.human = &seats;
        seating.humanChance = players[0].chance.get();
    }
    seating.finalScores = &scores;
    if (const auto broken = PlaySeated(options.seed, game, stats, seating)) {
        std::printf("%s\n", Describe(*broken).c_str());
        std::exit(1);
    }
    return scores;
}

// 1 for the sole top score, shared among seats that tie for it.
double FirstShare(const std::array<int, kPlayers>& scores, int seat) {
    const int top = *std::max_element(scores.begin(), scores.end());
    if (scores[seat] != top) return 0;
    return 1.0 / static_cast<double>(std::count(scores.begin(), scores.end(), top));
}

int Levels(const std::array<Level, kPlayers>& levels, const Options& options) {
    Stats stats;
    std::array<Series, kPlayers> result;
    std::array<Series, kPlayers> first;
    Times times;
    for (long g = options.first; g < options.first + options.games; ++g) {
        const auto scores = PlayWith(levels, options, g, stats, &times);
        for (int p = 0; p < kPlayers; ++p) {
            result[p].Add(scores[p] / 12.0);
            first[p].Add(FirstShare(scores, p));
        }
        if (options.gamesOut) {
            std::fprintf(options.gamesOut, "game %ld %d %d %d %.3f\n", g, scores[0], scores[1],
                         scores[2], FirstShare(scores, 0));
        }
    }
    std::printf("seed %llu, games %ld..%ld, levels %s,%s,%s, %s\n",
                static_cast<unsigned long long>(options.seed), options.first,
                options.first + options.games - 1, LevelName(levels[0]), LevelName(levels[1]),
                LevelName(levels[2]),
                options.clock ? "strong on the clock"
                              : ("strong budget " + std::to_string(options.budget) + " deals")
                                    .c_str());
    for (int p = 0; p < kPlayers; ++p) {
        std::printf("  seat %d %-7s final score %+7.2f kan ± %.2f (sd %.2f), first %.1f %%\n", p,
                    LevelName(levels[p]), result[p].Mean(), result[p].Half(), result[p].Sd(),
                    100 * first[p].Mean());
    }
    times.Print("strong");
    return 0;
}

// One candidate level's side of the duplicate match.
struct Side {
    Series result;  // the candidate seat's final score, kan
    Series diff;    // minus the normal player's in the same seat on the same deal
    Series first;
    Times times;
};

void PrintSide(const char* name, Side& side) {
    std::printf("%s vs normal: %ld games\n", name, side.result.n);
    std::printf("  mean per game %+.3f kan, 95 %% [%+.3f, %+.3f], sd of a game %.2f kan\n",
                side.result.Mean(), side.result.Mean() - side.result.Half(),
                side.result.Mean() + side.result.Half(), side.result.Sd());
    std::printf("  difference vs normal in the same seat %+.3f kan, 95 %% [%+.3f, %+.3f], sd %.2f\n",
                side.diff.Mean(), side.diff.Mean() - side.diff.Half(),
                side.diff.Mean() + side.diff.Half(), side.diff.Sd());
    std::printf("  first place %.1f %% ± %.1f\n", 100 * side.first.Mean(),
                100 * side.first.Half());
    side.times.Print(name);
    // For adding up runs split over processes: n, sums and squares of result and diff, firsts.
    std::printf("  raw %s %ld %.6f %.6f %.6f %.6f %.6f %.6f\n", name, side.result.n,
                side.result.sum, side.result.sq, side.diff.sum, side.diff.sq, side.first.sum,
                side.first.sq);
}

int Duplicate(Level candidate, long deals, const Options& options) {
    std::vector<Level> candidates{candidate};
    if (candidate == Level::Strong) candidates.push_back(Level::Easy);
    std::vector<Side> sides(candidates.size());
    Series normal;
    Series normalFirst;
    Stats stats;
    const auto start = std::chrono::steady_clock::now();
    for (long d = options.first; d < options.first + deals; ++d) {
        for (int seat = 0; seat < kPlayers; ++seat) {
            std::array<Level, kPlayers> levels{Level::Normal, Level::Normal, Level::Normal};
            const auto base = PlayWith(levels, options, d, stats, nullptr);
            normal.Add(base[seat] / 12.0);
            normalFirst.Add(FirstShare(base, seat));
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                levels[seat] = candidates[c];
                const auto scores = PlayWith(levels, options, d, stats, &sides[c].times);
                sides[c].result.Add(scores[seat] / 12.0);
                sides[c].diff.Add((scores[seat] - base[seat]) / 12.0);
                sides[c].first.Add(FirstShare(scores, seat));
                if (options.gamesOut) {
                    std::fprintf(options.gamesOut, "%s %ld %d %d %d %.3f\n",
                                 LevelName(candidates[c]), d, seat, base[seat], scores[seat],
                                 FirstShare(scores, seat));
                }
            }
        }
        std::fprintf(stderr, "\r%ld/%ld deals", d - options.first + 1, deals);
        // A long run can be cut short and still be added up from its last partial line.
        if ((d - options.first + 1) % 25 == 0) {
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                const Side& side = sides[c];
                std::printf("partial %ld deals raw %s %ld %.6f %.6f %.6f %.6f %.6f %.6f\n",
                            d - options.first + 1, LevelName(candidates[c]), side.result.n,
                            side.result.sum, side.result.sq, side.diff.sum, side.diff.sq,
                            side.first.sum, side.first.sq);
            }
            std::fflush(stdout);
            if (options.gamesOut) std::fflush(options.gamesOut);
        }
    }
    std::fprintf(stderr, "\r%40s\r", "");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("duplicate match, seed %llu, deals %ld..%ld (each seat in turn), %s, %.0f s\n",
                static_cast<unsigned long long>(options.seed), options.first,
                options.first + deals - 1,
                options.clock ? "strong on the clock"
                              : ("strong budget " + std::to_string(options.budget) + " deals")
                                    .c_str(),
                seconds);
    std::printf("normal alone: mean per game %+.3f kan (sd %.2f), first place %.1f %%\n",
                normal.Mean(), normal.Sd(), 100 * normalFirst.Mean());
    for (std::size_t c = 0; c < candidates.size(); ++c) PrintSide(LevelName(candidates[c]), sides[c]);
    return 0;
}

}  // namespace

bool WantsMatch(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--levels") || !std::strcmp(argv[i], "--match")) return true;
    return false;
}

int MatchMain(int argc, char** argv) {
    Options options;
    std::array<Level, kPlayers> levels{Level::Random, Level::Normal, Level::Normal};
    bool match = false;
    Level candidate = Level::Strong;
    long deals = 100;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--levels") && hasValue) {
            std::string text(argv[++i]);
            std::replace(text.begin(), text.end(), ',', ' ');
            char a[16], b[16], c[16];
            if (std::sscanf(text.c_str(), "%15s %15s %15s", a, b, c) != 3) return Usage();
            if (!ParseLevel(a, levels[0]) || !ParseLevel(b, levels[1]) ||
                !ParseLevel(c, levels[2]) || levels[1] == Level::Random ||
                levels[2] == Level::Random)
                return Usage();
        } else if (!std::strcmp(arg, "--match") && hasValue) {
            match = true;
            if (!ParseLevel(argv[++i], candidate) || candidate == Level::Random ||
                candidate == Level::Normal)
                return Usage();
        } else if (!std::strcmp(arg, "--deals") && hasValue) {
            deals = std::atol(argv[++i]);
        } else if (!std::strcmp(arg, "--games") && hasValue) {
            options.games = std::atol(argv[++i]);
        } else if (!std::strcmp(arg, "--seed") && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (!std::strcmp(arg, "--first") && hasValue) {
            options.first = std::atol(argv[++i]);
        } else if (!std::strcmp(arg, "--budget") && hasValue) {
            options.budget = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--clock")) {
            options.clock = true;
        } else if (!std::strcmp(arg, "--inference")) {
            options.inference = true;
        } else if (!std::strcmp(arg, "--no-gathered")) {
            options.gathered = false;
        } else if (!std::strcmp(arg, "--last-months") && hasValue) {
            options.lastMonths = std::atoi(argv[++i]);
            if (options.lastMonths < 1 || options.lastMonths > 12) return Usage();
        } else if (!std::strcmp(arg, "--chain-steps") && hasValue) {
            options.chainSteps = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--light-month")) {
            options.lightMonth = true;
        } else if (!std::strcmp(arg, "--no-inference")) {
            options.inference = false;
        } else if (!std::strcmp(arg, "--lookahead") && hasValue) {
            options.lookahead.decisions = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--min-deals") && hasValue) {
            options.minDeals = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--drop-z") && hasValue) {
            options.dropZ = std::atof(argv[++i]);
        } else if (!std::strcmp(arg, "--inner") && hasValue) {
            options.lookahead.deals = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--standing") && hasValue) {
            options.standing = std::atoi(argv[++i]);
        } else if (!std::strcmp(arg, "--games-out") && hasValue) {
            options.gamesOut = std::fopen(argv[++i], "w");
            if (!options.gamesOut) {
                std::fprintf(stderr, "cannot write %s\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(arg, "--quiet")) {
        } else {
            return Usage();
        }
    }
    if (options.budget < 1 || deals < 1 || options.games < 1) return Usage();
    const int status = match ? Duplicate(candidate, deals, options) : Levels(levels, options);
    if (options.gamesOut) std::fclose(options.gamesOut);
    return status;
}

}  // namespace hana::selfplay
