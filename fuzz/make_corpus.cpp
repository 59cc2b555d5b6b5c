// Writes the fuzzers' seed corpus with the codecs themselves: settings files with and
// without a name, saved games of dealt and part-played months, and statistics files.
//   fuzz_corpus <dir>   ->  <dir>/<target>/<seed>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "core/card_array.h"
#include "core/month_start.h"
#include "selfplay/seeded_random.h"
#include "selfplay/silent_table.h"
#include "store/cp932.h"
#include "store/progress_file.h"
#include "store/record_file.h"
#include "store/rule_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void Write(const fs::path& dir, const std::string& name, std::span<const std::uint8_t> bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

Bytes RuleFile(const hana::RuleRecord& record, const std::vector<std::string>& names) {
    const auto head = hana::RuleEncode(record);
    Bytes bytes(head.begin(), head.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
    for (const std::string& name : names) {
        const std::string sjis = hana::Cp932FromUtf8(name).value_or(std::string());
        bytes.insert(bytes.end(), sjis.begin(), sjis.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

class NoSteps final : public hana::MonthSteps {
  public:
    void TeyakuStart(hana::Game&) override {}
    void ComOyaPlay(hana::Game&) override {}
    void TeyakuFukikesi(hana::Game&) override {}
};

// A dealt month, then `moves` hand cards captured with a field card of their month where
// there is one, so that captured arrays of every kind appear.
hana::Game DealtGame(std::uint64_t seed, int moves) {
    hana::Game game;
    hana::selfplay::SilentTable table;
    hana::selfplay::SeededRandom random(seed);
    hana::MemorySettings settings;
    NoSteps steps;
    hana::Deck deck{};
    std::iota(deck.begin(), deck.end(), hana::FudaCode{0});
    game.TukiNo = static_cast<std::int16_t>(1 + seed % 12);
    game.OyaPlayer = static_cast<std::int16_t>(seed % 3);
    hana::MonthStart(game, table, random, settings, steps, deck, true);
    for (int m = 0; m < moves; ++m) {
        for (int p = 0; p < hana::kPlayers; ++p) {
            for (hana::FudaCode& card : game.Players[p].Tefuda) {
                if (card == hana::kNoFuda) continue;
                const hana::BafudaMatch match = hana::MatchBafuda(game, card);
                if (match.count == 0) continue;
                const hana::FudaCode pair[2] = {card, game.BafudaCode[match.slot[0]]};
                hana::TorifudaStore(game, p, pair);
                game.BafudaCode[match.slot[0]] = hana::kNoFuda;
                card = hana::kNoFuda;
                break;
            }
        }
    }
    game.Players[1].Score = static_cast<std::int16_t>(seed * 7);
    game.Players[2].Score = static_cast<std::int16_t>(-seed * 7);
    return game;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path root = argv[1];

    hana::RuleRecord first;
    first.DisplayWaitHundredths = 50;
    first.OneClickPlay = -1;
    first.ShowBaWindow = -1;
    first.FirstRun = -1;
    hana::RuleRecord named = first;
    named.FirstRun = 0;
    named.Reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<std::pair<std::string, Bytes>> rules = {
        {"first_run", RuleFile(first, {})},
        {"named", RuleFile(named, {"あなた"})},
        {"half_width", RuleFile(named, {"ｹﾞｰﾑ①"})},
        {"spaces", RuleFile(named, {"  太郎　"})},
        {"two_names", RuleFile(named, {"花子", "助三郎"})},
    };
    for (const auto& [name, bytes] : rules) {
        Write(root / "rule_fuzz", name, bytes);
        Write(root / "name_fuzz", name, bytes);
    }

    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        hana::Game game = DealtGame(seed, static_cast<int>(seed - 1));
        if (seed == 4) {
            game.SageFlag = true;
            game.SagePlayer = 1;
        }
        const auto bytes = hana::ProgressEncode(hana::ProgressFromGame(game));
        const std::string name = "month" + std::to_string(seed);
        Write(root / "progress_fuzz", name, bytes);
        Write(root / "progress_check_fuzz", name, bytes);
        Write(root / "progress_resume_fuzz", name, bytes);
        if (seed == 1) {
            Write(root / "progress_fuzz", "old_size",
                  std::span(bytes).first(hana::kProgressRecordSize));
        }
    }

    hana::StatsFile stats{};
    Write(root / "record_fuzz", "empty", hana::StatsEncode(stats));
    for (int g = 0; g < 3; ++g) {
        hana::Game game;
        game.Players[0].Score = static_cast<std::int16_t>(100 - 60 * g);
        game.Players[1].Score = static_cast<std::int16_t>(-40 + 30 * g);
        game.Players[2].Score =
            static_cast<std::int16_t>(-game.Players[0].Score - game.Players[1].Score);
        game.Players[g].GameDekiyakuCount[g] = 1;
        game.Players[g].GameTeyakuCount[g + 3] = 2;
        hana::RecordAdd(stats, game);
        Write(root / "record_fuzz", "games" + std::to_string(g + 1), hana::StatsEncode(stats));
    }
    return 0;
}
