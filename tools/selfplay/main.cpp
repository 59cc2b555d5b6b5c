// Self-play: whole games with no window, checking the invariants as they go.
//
//   selfplay [--games N] [--seed S] [--first G] [--quiet] [--unchecked]
//
// Game G of seed S is the same game on every run, so `--seed S --first G --games 1` plays a
// reported game again alone. Prints games per second and how often each end kind, field
// level and yaku occurred; a broken invariant stops the run with its report and exit 1.
// --unchecked plays without the checks, to time the rules alone. `--levels` and `--match`
// run the match tool instead (see match.cpp); --help lists every option.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "selfplay/match.h"
#include "selfplay/self_play.h"
#include "selfplay/usage.h"

namespace {

using Clock = std::chrono::steady_clock;

void PrintTable(const char* title, const std::map<std::string, long>& counts, long months) {
    std::printf("%s\n", title);
    for (const auto& [name, n] : counts) {
        std::printf("  %-16s %12ld  %8.4f per month\n", name.c_str(), n,
                    months ? static_cast<double>(n) / months : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using hana::selfplay::Usage;
    for (int i = 1; i < argc; ++i)
        if (hana::selfplay::AsksHelp(argv[i])) return Usage(true);
    if (hana::selfplay::WantsMatch(argc, argv)) return hana::selfplay::MatchMain(argc, argv);
    long games = 1000;
    long first = 0;
    std::uint64_t seed = 1;
    bool quiet = false;
    bool checking = true;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--games") && hasValue)
            games = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--first") && hasValue)
            first = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--quiet"))
            quiet = true;
        else if (!std::strcmp(argv[i], "--unchecked"))
            checking = false;
        else
            return Usage();
    }

    hana::selfplay::Stats stats;
    const auto start = Clock::now();
    auto shown = start;
    for (long g = first; g < first + games; ++g) {
        if (const auto broken = hana::selfplay::PlayGame(seed, g, stats, checking)) {
            std::printf("%s\n", hana::selfplay::Describe(*broken).c_str());
            std::printf("%ld months played before it without a broken invariant\n", stats.months);
            return 1;
        }
        const auto now = Clock::now();
        if (!quiet && now - shown > std::chrono::seconds(1)) {
            shown = now;
            const double s = std::chrono::duration<double>(now - start).count();
            std::fprintf(stderr, "\r%ld/%ld games, %ld months, %.0f games/s   ", g - first + 1,
                         games, stats.months, (g - first + 1) / s);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!quiet) std::fprintf(stderr, "\r%60s\r", "");

    std::printf("seed %llu, games %ld..%ld: %ld games, %ld months, %ld turns, %s\n",
                static_cast<unsigned long long>(seed), first, first + games - 1, stats.games,
                stats.months, stats.turns,
                checking ? "no broken invariant" : "invariants not checked");
    std::printf("%.2f s, %.0f games/s, %.0f months/s\n", seconds, stats.games / seconds,
                stats.months / seconds);
    std::printf("end kinds\n");
    for (int k = 1; k < static_cast<int>(stats.endKinds.size()); ++k) {
        if (k == 2) continue;
        std::printf("  kind %d %21ld  %8.4f per month\n", k, stats.endKinds[k],
                    stats.months ? static_cast<double>(stats.endKinds[k]) / stats.months : 0.0);
    }
    PrintTable("field levels", stats.fieldLevels, stats.months);
    PrintTable("month result rows", stats.yaku, stats.months);
    PrintTable("teyaku", stats.teyaku, stats.months);
    return 0;
}
