#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/kifu.h"
#include "records/kifu_folder.h"
#include "records/kifu_replay.h"
#include "recorded_game.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::array<std::int16_t, kPlayers> ScoresOf(const Game& game) {
    return {game.Players[0].Score, game.Players[1].Score, game.Players[2].Score};
}

Game ReplaySetup() {
    Game game;
    CardPriorityMake(game);
    return game;
}

// Recorded games played again through the rules end exactly as they were played: the
// deals, every settlement and the final scores agree, with the rule-based and the easy
// computer players, sage answers and stops of the human included.
TEST(KifuReplayTest, RecordedGamesReplayToTheSameResults) {
    TempFolder folder;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::string path;
        const ComLevel level = seed % 3 == 0 ? ComLevel::Easy : ComLevel::Normal;
        const Game played = test::PlayRecordedGame(folder.path(), seed, level, 0, &path);
        const KifuReadResult read = KifuReadFile(path);
        ASSERT_TRUE(read.kifu) << read.error;
        EXPECT_TRUE(read.kifu->Finished());
        EXPECT_EQ(read.kifu->LastScores(), ScoresOf(played));

        const KifuReplayResult replay = KifuReplay(*read.kifu, ReplaySetup(), true);
        ASSERT_FALSE(replay.fault) << KifuFaultText(*replay.fault);
        EXPECT_TRUE(replay.finished);
        EXPECT_EQ(ScoresOf(replay.last), ScoresOf(played));
        ASSERT_EQ(replay.months.size(), 12u);
        for (const KifuMonth& m : replay.months) EXPECT_TRUE(m.settled);
        EXPECT_FALSE(replay.frames.empty());
    }
}

// Finds the n-th step line (0-based) that holds `key` and hands it to `edit`. Qt writes
// the keys in order, so `"e":"play","p":0` finds the human's cards.
std::string EditStep(const std::string& bytes, const std::string& key, int n,
                     const std::function<std::string(std::string)>& edit) {
    std::istringstream in(bytes);
    std::string line, out;
    int seen = 0;
    while (std::getline(in, line)) {
        if (line.find(key) != std::string::npos && seen++ == n)
            line = edit(line);
        out += line + "\n";
    }
    return out;
}

std::string Replace(std::string line, const std::string& from, const std::string& to) {
    const auto at = line.find(from);
    if (at != std::string::npos) line.replace(at, from.size(), to);
    return line;
}

// A record whose moves break the rules is refused at the first bad move, naming its month
// and its move; nothing after it is played.
TEST(KifuReplayTest, RefusesAtTheFirstBadMove) {
    TempFolder folder;
    std::string path;
    test::PlayRecordedGame(folder.path(), 5, ComLevel::Normal, 0, &path);
    const std::string good = Slurp(path);

    struct Case {
        const char* name;
        std::string bytes;
        const char* what;
    };
    // The first human card of the game names a card that is not in that slot's hand.
    const std::string wrongCard = EditStep(good, "\"e\":\"play\",\"p\":0", 0, [](std::string line) {
        const auto at = line.find("\"c\":");
        const int card = std::stoi(line.substr(at + 4));
        return line.replace(at, line.find_first_of(",}", at) - at,
                            "\"c\":" + std::to_string((card + 1) % 48));
    });
    // A computer's answer where the human is to play.
    const std::string wrongSeat = EditStep(good, "\"e\":\"play\",\"p\":0", 0, [](std::string line) {
        return Replace(line, "\"p\":0", "\"p\":1");
    });
    const std::vector<Case> cases{
        {"card", wrongCard, "手札の札が違います"},
        {"seat", wrongSeat, "席1の手札"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KifuReadResult read = KifuParse(c.bytes);
        ASSERT_TRUE(read.kifu) << read.error;
        const KifuReplayResult replay = KifuReplay(*read.kifu, ReplaySetup(), false);
        ASSERT_TRUE(replay.fault);
        EXPECT_EQ(replay.fault->month, 1);
        EXPECT_GE(replay.fault->move, 1);
        EXPECT_NE(replay.fault->what.find(c.what), std::string::npos) << replay.fault->what;
        EXPECT_FALSE(replay.finished);
    }
    // A result edited by hand: found where the month ends, and the month is named.
    {
        const KifuReadResult read = KifuParse(EditStep(good, "\"e\":\"month\"", 0, [](std::string line) {
            const auto at = line.find("\"scores\":[") + 10;
            return line.replace(at, line.find(']', at) - at, "1,2,-3");
        }));
        ASSERT_TRUE(read.kifu) << read.error;
        const KifuReplayResult replay = KifuReplay(*read.kifu, ReplaySetup(), false);
        ASSERT_TRUE(replay.fault);
        EXPECT_EQ(replay.fault->month, 1);
        EXPECT_NE(replay.fault->what.find("結果"), std::string::npos);
        EXPECT_EQ(KifuFaultText(*replay.fault).rfind("1月 ", 0), 0u);
    }
}

// A game left in the middle (a kill) reads back as unfinished and replays cleanly to the
// human's turn it stopped at.
TEST(KifuReplayTest, AKilledGameStopsAtTheHumansTurn) {
    TempFolder folder;
    std::string path;
    const Game left = test::PlayRecordedGame(folder.path(), 8, ComLevel::Normal, 10, &path);
    const KifuReadResult read = KifuReadFile(path);
    ASSERT_TRUE(read.kifu) << read.error;
    EXPECT_FALSE(read.kifu->Finished());
    const KifuReplayResult replay = KifuReplay(*read.kifu, ReplaySetup(), false);
    ASSERT_FALSE(replay.fault) << KifuFaultText(*replay.fault);
    EXPECT_TRUE(replay.waiting);
    EXPECT_EQ(replay.last.Players[0].Tefuda, left.Players[0].Tefuda);
    EXPECT_EQ(replay.last.BafudaCode, left.BafudaCode);
    EXPECT_EQ(replay.last.YamafudaCode, left.YamafudaCode);
    EXPECT_EQ(ScoresOf(replay.last), ScoresOf(left));
    EXPECT_EQ(replay.last.TukiNo, left.TukiNo);
}

// What a reader must refuse whole, and the one damage it forgives: a last line cut short.
TEST(KifuReadTest, RefusesDamagedFilesAndForgivesACutLastLine) {
    TempFolder folder;
    std::string path;
    test::PlayRecordedGame(folder.path(), 3, ComLevel::Normal, 0, &path);
    const std::string good = Slurp(path);
    const std::size_t second = good.find('\n') + 1;
    const std::size_t third = good.find('\n', second) + 1;

    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    const std::vector<Case> cases{
        {"whole", good, true},
        {"cut inside the last line", good.substr(0, good.size() - 7), true},
        {"empty", "", false},
        {"not JSON", "hello\n", false},
        {"another program's JSON", "{\"sumoraki\":\"other\",\"version\":1}\n", false},
        {"a later version", Replace(good, "\"version\":1", "\"version\":2"), false},
        {"a damaged middle line", good.substr(0, second + 3) + good.substr(third - 1), false},
        {"a card out of range", Replace(good, "\"c\":", "\"c\":9"), false},
        {"an unknown step", good.substr(0, second) + "{\"e\":\"jump\"}\n" + good.substr(second),
         false},
        {"a draw out of range", Replace(good, "\"v\":0.", "\"v\":1."), false},
        {"a fill draw beyond n", Replace(good, "\"d\":\"", "\"d\":\"_"), false},
        {"too large", good + std::string(kKifuMaxBytes, ' '), false},
        {"a line too long", good + std::string(kKifuMaxLine + 1, ' ') + "\n", false},
        {"a name not text", Replace(good, "\"names\":[\"", "\"names\":[1,\""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KifuReadResult read = KifuParse(c.bytes);
        EXPECT_EQ(read.kifu.has_value(), c.readable) << read.error;
        EXPECT_EQ(read.error.empty(), c.readable);
    }
    EXPECT_TRUE(KifuParse(good.substr(0, good.size() - 7)).cutShort);
}

// The folder keeps the newest records only, lists what it cannot read by name, and lets
// the player delete a record.
TEST(KifuFolderTest, KeepsTheNewestListsTheUnreadableAndDeletes) {
    TempFolder folder;
    std::string path;
    test::PlayRecordedGame(folder.path(), 2, ComLevel::Normal, 0, &path);
    const std::string good = Slurp(path);
    for (int i = 0; i < kKifuKept + 4; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "2020%04d-000000-000.kifu", i);
        Spill(folder.File(name), i == kKifuKept + 2 ? std::string("garbage") : good);
    }
    KifuPrune(folder.path());
    const std::vector<KifuEntry> list = KifuList(folder.path());
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kKifuKept));
    // Newest first: the recorded game (named by today's date), then the newest of the rest.
    EXPECT_EQ(list[0].path, path);
    EXPECT_EQ(list[1].name, "20200103-000000-000.kifu");
    EXPECT_FALSE(list[2].kifu);
    EXPECT_EQ(list[2].name, "20200102-000000-000.kifu");
    EXPECT_FALSE(list[2].error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("20200004-000000-000.kifu")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("20200005-000000-000.kifu")));

    EXPECT_TRUE(KifuDelete(path));
    EXPECT_EQ(KifuList(folder.path()).size(), static_cast<std::size_t>(kKifuKept - 1));
}

}  // namespace
}  // namespace hana
