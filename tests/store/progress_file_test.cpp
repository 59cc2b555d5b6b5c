#include "store/progress_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/card_array.h"
#include "support/month_game.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

// A month under way, four turns after the deal of dealer 2, so the human is to play:
// hands of 6, 6 and 5, a field that has spilled into slots 13 and 15, a pile of 17 and a
// few captures, the human's 青短 sage standing and teyaku, so every part of the record
// carries data, and all of it as play could have left it.
Game MidMonth() {
    Game game = test::AfterMonthReset();
    // Captures in pairs of a month: January to players 1 and 2; June, September and
    // October, the 青短 ribbons among them, to player 0.
    const std::vector<FudaCode> taken[kPlayers] = {{20, 21, 32, 33, 36, 37}, {0, 1}, {2, 3}};
    FudaSet captured = 0;
    for (int p = 0; p < kPlayers; ++p) {
        TorifudaStore(game, p, taken[p]);
        captured |= FudaSetOf(taken[p]);
    }
    int next = 0;
    const auto take = [&next, captured] {
        while (captured & FudaBit(next)) ++next;
        return static_cast<FudaCode>(next++);
    };
    for (int p = 0; p < kPlayers; ++p) {
        for (int s = p == 2 ? 2 : 1; s < kTefudaSlots; ++s) game.Players[p].Tefuda[s] = take();
    }
    for (int s : {0, 6, 13, 15}) game.BafudaCode[s] = take();
    game.YamaCount = 17;
    std::fill(game.YamafudaCode.begin(), game.YamafudaCode.end(), kNoFuda);
    for (int i = 0; i < game.YamaCount; ++i) game.YamafudaCode[i] = take();
    EXPECT_EQ(next, kDeckSize);

    game.OyaPlayer = 2;
    game.TukiNo = 12;
    game.SagePlayer = 0;
    game.SageFlag = true;
    game.BaRate = 4;
    game.PrevBaRate = 2;
    game.TeyakuFlags[1][13] = true;
    game.Players[1].GameTeyakuCount[13] = 1;  // counted at the deal
    game.SanbonMonth = {"", "0310", ""};
    game.Players[0].DekiyakuFlag[3] = true;
    game.Players[0].NewDekiyaku = {3, -1, -1, -1};
    game.Players[0].GameTeyakuCount[7] = 2;
    game.Players[0].Score = -1204;
    game.Players[1].Score = -30;
    game.Players[2].Score = 1234;
    for (ComPlanRecord& plan : game.ComPlan) plan = {true, 1, 5};
    return game;
}

void ExpectSameGame(const Game& a, const Game& b) {
    EXPECT_EQ(a.OyaPlayer, b.OyaPlayer);
    EXPECT_EQ(a.TukiNo, b.TukiNo);
    EXPECT_EQ(a.SagePlayer, b.SagePlayer);
    EXPECT_EQ(a.SageFlag, b.SageFlag);
    EXPECT_EQ(a.YamafudaCode, b.YamafudaCode);
    EXPECT_EQ(a.YamaCount, b.YamaCount);
    EXPECT_EQ(a.BafudaCode, b.BafudaCode);
    EXPECT_EQ(a.BaRate, b.BaRate);
    EXPECT_EQ(a.PrevBaRate, b.PrevBaRate);
    EXPECT_EQ(a.TeyakuFlags, b.TeyakuFlags);
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& x = a.Players[p];
        const PlayerRecord& y = b.Players[p];
        EXPECT_EQ(x.Tefuda, y.Tefuda);
        EXPECT_EQ(x.ToriHikari, y.ToriHikari);
        EXPECT_EQ(x.ToriTane, y.ToriTane);
        EXPECT_EQ(x.ToriTan, y.ToriTan);
        EXPECT_EQ(x.ToriKasu, y.ToriKasu);
        EXPECT_EQ(x.DekiyakuFlag, y.DekiyakuFlag);
        EXPECT_EQ(x.DekiyakuCount, y.DekiyakuCount);
        EXPECT_EQ(x.NewDekiyaku, y.NewDekiyaku);
        EXPECT_EQ(x.GameDekiyakuCount, y.GameDekiyakuCount);
        EXPECT_EQ(x.GameSpecialCount, y.GameSpecialCount);
        EXPECT_EQ(x.GameTeyakuCount, y.GameTeyakuCount);
        EXPECT_EQ(x.Score, y.Score);
    }
}

std::int16_t At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

TEST(ProgressCodec, FieldsSitAtTheirOffsets) {
    TempFolder folder;
    ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
    const Bytes file = folder.Read("Progress");
    ASSERT_EQ(file.size(), 750u);
    EXPECT_EQ(file[0], 0xFF);  // SavedFlag -1
    EXPECT_EQ(file[1], 0xFF);
    EXPECT_EQ(At(file, 2), 2);                       // OyaPlayer
    EXPECT_EQ(At(file, 4), 12);                      // TukiNo
    EXPECT_EQ(At(file, 6), 0);                       // SagePlayer
    EXPECT_EQ(At(file, 8), -1);                      // SageFlag
    EXPECT_EQ(At(file, 10), 27);                     // first pile slot
    EXPECT_EQ(At(file, 44), -1);                     // pile slot 17, turned already
    EXPECT_EQ(At(file, 52), 17);                     // YamaCount
    EXPECT_EQ(At(file, 54), 23);                     // field slot 0
    EXPECT_EQ(At(file, 78), 4);                      // BaRate
    EXPECT_EQ(At(file, 80), 2);                      // PrevBaRate
    EXPECT_EQ(At(file, 82 + 2 * (13 * 3 + 1)), -1);  // teyaku 13 of player 1
    EXPECT_EQ(At(file, 82 + 2 * (13 * 3 + 0)), 0);
    EXPECT_EQ(At(file, 166 + 188 + 14), 0);          // player 1's first light
    EXPECT_EQ(At(file, 166 + 188 + 42), 1);          // player 1's first ribbon
    EXPECT_EQ(At(file, 166 + 110 + 6), -1);          // player 0's dekiyaku 3 flag
    EXPECT_EQ(At(file, 166 + 158 + 14), 2);          // player 0's teyaku 7 count
    EXPECT_EQ(At(file, 166 + 188 + 186), -30);       // player 1's score
    EXPECT_EQ(At(file, 166 + 2 * 188 + 186), 1234);  // player 2's score
    EXPECT_EQ(std::string(file.begin() + 730, file.begin() + 742), "    0310    ");
    EXPECT_EQ(At(file, 742 + 2 * (13 - 12)), 25);  // field slot 13
    EXPECT_EQ(At(file, 742 + 2 * (14 - 12)), -1);  // field slot 14, empty
}

TEST(ProgressFile, SavedGameComesBackAsItStood) {
    TempFolder folder;
    const Game saved = MidMonth();
    EXPECT_FALSE(ProgressCheck(folder.path()));
    ASSERT_TRUE(ProgressSave(folder.path(), saved).ok());
    EXPECT_TRUE(ProgressCheck(folder.path()));

    Game loaded = test::AfterMonthReset();
    const ProgressLoadResult result = ProgressLoad(folder.path(), loaded);
    ASSERT_TRUE(result.ok()) << result.error;
    ExpectSameGame(loaded, saved);
    EXPECT_EQ(result.SanbonMonthText, (std::array<std::string, 3>{"    ", "0310", "    "}));
    for (const ComPlanRecord& plan : loaded.ComPlan) EXPECT_FALSE(plan.Active);
}

// The history of the month is not saved: a resumed month says so rather than passing an
// earlier game's log or shown cards for this one's.
TEST(ProgressFile, ResumedMonthHasNoHistoryAndSaysSo) {
    TempFolder folder;
    ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
    Game loaded = test::AfterMonthReset();
    loaded.Log.Append({MonthLogKind::TefudaPlay, 1, 5, 0, 2});
    for (PlayerRecord& rec : loaded.Players) rec.TeyakuShown = ~FudaSet{0};
    ASSERT_TRUE(ProgressLoad(folder.path(), loaded).ok());
    EXPECT_TRUE(loaded.Log.Empty());
    EXPECT_TRUE(loaded.Log.Incomplete());
    for (const PlayerRecord& rec : loaded.Players) EXPECT_EQ(rec.TeyakuShown, 0u);
}

TEST(ProgressFile, WithoutTeyakuTheTextsAreBlank) {
    TempFolder folder;
    Game game = MidMonth();
    game.TeyakuFlags = {};  // the label still shows an old caption
    ASSERT_TRUE(ProgressSave(folder.path(), game).ok());
    const Bytes file = folder.Read("Progress");
    EXPECT_EQ(std::string(file.begin() + 730, file.begin() + 742), std::string(12, ' '));
}

TEST(ProgressFile, RecordOfTheOldLengthLoadsWithTheExtraSlotsEmpty) {
    TempFolder folder;
    Game game = MidMonth();
    for (const auto& [from, to] : {std::pair{13, 5}, std::pair{15, 9}}) {  // no spill
        game.BafudaCode[to] = game.BafudaCode[from];
        game.BafudaCode[from] = kNoFuda;
    }
    ASSERT_TRUE(ProgressSave(folder.path(), game).ok());
    Bytes file = folder.Read("Progress");
    file.resize(742);
    folder.Write("Progress", file);

    Game loaded;
    ASSERT_TRUE(ProgressLoad(folder.path(), loaded).ok());
    ExpectSameGame(loaded, game);
}

// Every card in its place, but the hands don't match the turns the pile says were played:
// resumed, such a game would ask a computer player for a card from an empty hand.
TEST(ProgressFile, HandsOutOfStepWithThePileAreRefused) {
    const std::pair<const char*, std::function<void(Game&)>> cases[] = {
        {"a hand card among the captures",
         [](Game& g) {
             g.Players[2].ToriTane[0] = g.Players[2].Tefuda[2];  // card 16, an animal
             g.Players[2].Tefuda[2] = kNoFuda;
         }},
        {"a computer to play", [](Game& g) { g.OyaPlayer = 0; }},
    };
    for (const auto& [name, damage] : cases) {
        TempFolder folder;
        Game game = MidMonth();
        damage(game);
        ASSERT_TRUE(ProgressSave(folder.path(), game).ok()) << name;
        const Bytes before = folder.Read("Progress");
        Game loaded;
        EXPECT_FALSE(ProgressLoad(folder.path(), loaded).ok()) << name;
        EXPECT_EQ(folder.Read("Progress"), before) << name;
    }
}

TEST(ProgressFile, ClearChangesOnlyTheFlag) {
    TempFolder folder;
    ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
    Bytes expected = folder.Read("Progress");
    expected[0] = expected[1] = 0;
    ASSERT_TRUE(ProgressClear(folder.path()).ok());
    EXPECT_EQ(folder.Read("Progress"), expected);
    EXPECT_FALSE(ProgressCheck(folder.path()));
}

TEST(ProgressFile, OnlyAMissingEmptyOrClearedFileHoldsNoGame) {
    TempFolder folder;
    EXPECT_FALSE(ProgressCheck(folder.path()));
    EXPECT_TRUE(ProgressClear(folder.path()).ok());
    EXPECT_FALSE(std::filesystem::exists(folder.File("Progress")));
    folder.Write("Progress", {});
    EXPECT_FALSE(ProgressCheck(folder.path()));

    // Anything else that sits there may have been a saved game: it is offered (resuming
    // says it is damaged), and the new game's clearing removes it.
    ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
    const Bytes saved = folder.Read("Progress");
    const auto with = [&saved](auto change) {
        Bytes b = saved;
        change(b);
        return b;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"cut below the record", with([](Bytes& b) { b.resize(741); })},
        {"cut to one byte", with([](Bytes& b) { b.resize(1); })},
        {"flag FF 00", with([](Bytes& b) { b[1] = 0; })},
        {"flag 01 00", with([](Bytes& b) { b[0] = 1, b[1] = 0; })},
        {"cleared, then a byte appended", with([](Bytes& b) { b[0] = b[1] = 0, b.push_back(0); })},
    };
    for (const auto& [name, bytes] : cases) {
        folder.Write("Progress", bytes);
        EXPECT_TRUE(ProgressCheck(folder.path())) << name;
        Game game;
        EXPECT_FALSE(ProgressLoad(folder.path(), game).ok()) << name;
        EXPECT_TRUE(ProgressClear(folder.path()).ok()) << name;
        EXPECT_FALSE(ProgressCheck(folder.path())) << name;
    }
}

// A save with junk behind it is damage, found without reading the junk.
TEST(ProgressFile, TrailingBytesAreDamage) {
    TempFolder folder;
    ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
    std::filesystem::resize_file(folder.File("Progress"), std::uintmax_t{1} << 30);  // sparse
    EXPECT_TRUE(ProgressCheck(folder.path()));
    Game game;
    EXPECT_EQ(ProgressLoad(folder.path(), game).error, kProgressDamagedMessage);
}

TEST(ProgressFile, DamagedRecordIsRefusedAndNothingChanges) {
    using Damage = std::function<void(Bytes&)>;
    const auto set = [](std::size_t offset, std::int16_t v) {
        return [offset, v](Bytes& b) {
            b[offset] = static_cast<std::uint8_t>(v & 0xFF);
            b[offset + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        };
    };
    const std::size_t p0 = 166;
    const std::pair<const char*, Damage> cases[] = {
        {"duplicate card", set(54, 36)},    // field slot 0 repeats a pile card
        {"missing card", set(p0 + 2, -1)},  // a hand card vanishes
        {"card off the deck", set(p0 + 2, 48)},
        {"ribbon among the animals",
         [&](Bytes& b) {
             set(p0 + 188 + 42, -1)(b);
             set(p0 + 188 + 24, 1)(b);
         }},
        {"light among chaff",
         [&](Bytes& b) {
             set(p0 + 188 + 14, -1)(b);
             set(p0 + 2 * 188 + 66, 0)(b);
         }},
        {"YamaCount 22", set(52, 22)},
        {"YamaCount short of the pile", set(52, 11)},
        {"BaRate 3", set(78, 3)},
        {"PrevBaRate 0", set(80, 0)},
        {"TukiNo 13", set(4, 13)},
        {"OyaPlayer 3", set(2, 3)},
        {"SagePlayer -2", set(6, -2)},
        {"flag 1", set(8, 1)},
        {"teyaku flag 5", set(82, 5)},
        {"NewDekiyaku 5", set(p0 + 130, 5)},
        {"negative game count", set(p0 + 138, -1)},
        {"素十六 twice in a month", set(p0 + 120, 2)},
        {"飛込み three times in a month", set(p0 + 126, 3)},
        {"SanbonMonth letter", [](Bytes& b) { b[731] = 'x'; }},
        // States no play leaves, each of which a resumed game once carried on with.
        {"a sage standing with SagePlayer -1", set(6, -1)},
        {"SagePlayer 0 with no sage standing", set(8, 0)},
        {"a gap before a captured card",
         [&](Bytes& b) {
             set(p0 + 188 + 42, -1)(b);
             set(p0 + 188 + 44, 1)(b);
         }},
        {"the sage's dekiyaku not made", set(p0 + 110 + 6, 0)},
        {"a dekiyaku flagged without its cards", set(p0 + 188 + 110, -1)},
        {"scores that do not sum to zero", set(p0 + 186, 0)},
        {"PrevBaRate above BaRate", set(78, 1)},
        {"a dekiyaku made in every month so far and this one", set(p0 + 138, 12)},
        {"truncated", [](Bytes& b) { b.resize(600); }},
        {"truncated extension", [](Bytes& b) { b.resize(746); }},
        {"a byte behind the extension", [](Bytes& b) { b.push_back(0); }},
        {"a teyaku flagged with no count of it",
         [&](Bytes& b) {
             // The first flag set: its player's game count of that teyaku set to 0.
             for (int entry = 0; entry < kPlayers * kTeyakuKinds; ++entry) {
                 if (b[82 + 2 * entry] != 0xFF) continue;
                 const int t = entry / kPlayers;
                 const int p = entry % kPlayers;
                 set(p0 + 188 * p + 158 + 2 * t, 0)(b);
                 return;
             }
             ADD_FAILURE() << "the position has no teyaku";
         }},
    };
    for (const auto& [name, damage] : cases) {
        TempFolder folder;
        ASSERT_TRUE(ProgressSave(folder.path(), MidMonth()).ok());
        Bytes file = folder.Read("Progress");
        damage(file);
        folder.Write("Progress", file);

        Game game = test::AfterMonthReset();
        game.TukiNo = 7;
        game.Players[0].Score = 99;
        const Game before = game;
        const ProgressLoadResult result = ProgressLoad(folder.path(), game);
        EXPECT_EQ(result.error, kProgressDamagedMessage) << name;
        ExpectSameGame(game, before);
        EXPECT_EQ(folder.Read("Progress"), file) << name;
    }
}

// Root writes anywhere, so the write runs as an ordinary user in a child process.
int RunAsOrdinaryUser(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST(ProgressFile, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder folder;
    Game old = MidMonth();
    ASSERT_TRUE(ProgressSave(folder.path(), old).ok());
    ASSERT_TRUE(ProgressClear(folder.path()).ok());
    const Bytes before = folder.Read("Progress");
    namespace fs = std::filesystem;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder.File("Progress"), fs::perms::all);

    const int status = RunAsOrdinaryUser([&folder] {
        Game game = MidMonth();
        game.TukiNo = 3;
        const FileResult result = ProgressSave(folder.path(), game);
        return !result.ok() && result.error.find("Progress") != std::string::npos;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(folder.Read("Progress"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace hana
