// Writes the fuzzers' seed corpus with the codecs themselves: settings files with and
// without a name, saved games taken from played games, the saved games the fuzzers once
// found wrongly accepted, and statistics files.
//   fuzz_corpus <dir>   ->  <dir>/<target>/<seed>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/month_start.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "selfplay/seeded_random.h"
#include "core/silent_table.h"
#include "store/config_file.h"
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

// The self-play table, with the human declaring every sage it is offered, so that saved
// games with a sage of either side come up.
class CorpusTable final : public hana::SilentTable {
  public:
    bool SageAsk(const std::string&) override { return true; }
};

// Every moment of one game at which the human is to play, as a saved game holds them.
std::vector<hana::Game> WaitingStates(std::uint64_t seed) {
    hana::Game game;
    CorpusTable table;
    hana::selfplay::SeededRandom random(seed);
    hana::MemorySettings settings;
    hana::GameMonthSteps steps;
    hana::NoRecords records;
    hana::Ports ports{table, random, settings, steps, records};
    steps.ports = &ports;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.GameState = hana::kStateNoGame;
    hana::CardPriorityMake(game);
    hana::NewGame(game, ports);
    std::vector<hana::Game> states;
    while (game.GameState == hana::kStatePlaying) {
        states.push_back(game);
        const auto& hand = game.Players[0].Tefuda;
        const int slot =
            static_cast<int>(std::find_if(hand.begin(), hand.end(),
                                          [](hana::FudaCode c) { return c != hana::kNoFuda; }) -
                             hand.begin());
        hana::MyFudaPlay(game, ports, slot);
    }
    return states;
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

    // Saved games from played games: a few moments of each, the first with a sage
    // standing, and the last month's last turn cycle.
    const std::vector<std::string> progress = {"progress_fuzz", "progress_check_fuzz",
                                               "progress_resume_fuzz"};
    const auto save = [&](const std::string& name, std::span<const std::uint8_t> bytes) {
        for (const std::string& target : progress) Write(root / target, name, bytes);
    };
    std::vector<std::uint8_t> dealt;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::vector<hana::Game> states = WaitingStates(seed);
        for (std::size_t i = 0; i < states.size(); ++i) {
            const auto bytes = hana::ProgressEncode(hana::ProgressFromGame(states[i]));
            // Whatever play leaves, the check must pass.
            hana::Game loaded;
            if (const auto result = hana::ProgressLoadBytes(bytes, loaded); !result.ok()) {
                std::fprintf(stderr, "game %d, moment %d refused\n", static_cast<int>(seed),
                             static_cast<int>(i));
                return 1;
            }
            const bool sage = states[i].SageFlag && (i == 0 || !states[i - 1].SageFlag);
            if (i % 23 != 0 && !sage && i + 1 != states.size()) continue;
            save("game" + std::to_string(seed) + "_" + std::to_string(i), bytes);
            if (seed == 1 && i == 0) dealt.assign(bytes.begin(), bytes.end());
        }
    }
    Write(root / "progress_fuzz", "old_size", std::span(dealt).first(hana::kProgressRecordSize));
    // What the fuzzers once found the check letting through, kept so that it stays
    // refused: a sage standing with no sage player, and a sage player with no sage.
    std::vector<std::uint8_t> found = dealt;
    found[8] = found[9] = 0xFF;
    save("found_sage_without_player", found);
    found = dealt;
    found[6] = found[7] = 0;
    save("found_player_without_sage", found);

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

    // Settings texts as the program writes them, and as a later version might.
    const std::string configs[] = {
        hana::ConfigEncode({}),
        "level=strong\nfuture=42\n# a note\nscale=auto\n",
        "level = easy \r\nhover=off\r\nscale=150\r\nlevel=normal",
    };
    for (std::size_t i = 0; i < std::size(configs); ++i) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(configs[i].data());
        Write(root / "config_fuzz", "config" + std::to_string(i + 1), {bytes, configs[i].size()});
    }
    return 0;
}
