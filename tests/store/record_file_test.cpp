/*
 * Exercises the game record. StatsEncode and StatsDecode map three 66-byte seat records to and
 * from 198 bytes. RecordAdd folds one finished game into the totals, shares places on ties and
 * clamps sums to 16 bits. StatsFault judges whether totals could come from play. RecordWrite,
 * RecordRead and RecordErase work on the Record file in a folder, and RecordWrite refuses both a
 * damaged file and a game that would damage one, leaving the bytes as they were. RecordShowFigures
 * turns the totals into the text the record room shows.
 */
#include "store/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "support/pseudo_english.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

// Builds a game with only the three seat scores set; every other figure keeps the value a default
// Game gives it.
Game Finished(std::int16_t s0, std::int16_t s1, std::int16_t s2) {
    Game game;
    game.Players[0].Score = s0;
    game.Players[1].Score = s1;
    game.Players[2].Score = s2;
    return game;
}

TEST(StatsCodec, FieldsSitAtTheirOffsetsAndRoundTrip) {
    StatsFile stats{};
    stats[0].TyakujunCount = {1, 2, 3, 4};
    stats[0].TotalScore = -1;
    stats[1].BestWorst = {0, 0, 24, -6};
    stats[2].TotalDekiyakuCount[0] = 5;
    stats[2].TotalSpecialCount[4] = 6;
    stats[2].TotalTeyakuCount[13] = 0x0102;
    const auto bytes = StatsEncode(stats);
    // Each seat takes 66 bytes of little-endian 16-bit fields: four place counts at 0, the total
    // at 8, four best/worst values at 10, five dekiyaku at 18, five special at 28 and fourteen
    // teyaku at 38.
    ASSERT_EQ(bytes.size(), 198u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[6], 4);
    EXPECT_EQ(bytes[8], 0xFF);
    EXPECT_EQ(bytes[9], 0xFF);
    EXPECT_EQ(bytes[66 + 14], 24);
    // Seat 1 starts at 66, and BestWorst[3] = -6 is 0xFFFA, so its low byte 0xFA comes first.
    EXPECT_EQ(bytes[66 + 16], 0xFA);
    EXPECT_EQ(bytes[132 + 18], 5);
    EXPECT_EQ(bytes[132 + 36], 6);
    // 0x0102 sits at offset 64 of seat 2: the low byte 0x02 first, then 0x01.
    EXPECT_EQ(bytes[132 + 64], 0x02);
    EXPECT_EQ(bytes[132 + 65], 0x01);
    EXPECT_EQ(StatsEncode(StatsDecode(bytes)), bytes);
}

// In the cases, a place index is the number of seats with a strictly higher score, so {10, 10,
// -20} gives places 0, 0 and 2. A game where all three scores are equal counts in slot 3 instead.
TEST(RecordAdd, TiesShareTheBetterPlace) {
    struct Case {
        std::array<std::int16_t, 3> scores;
        std::array<std::array<std::int16_t, 4>, 3> counts;
    };
    const Case cases[] = {
        {{10, 10, -20}, {{{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}}}},
        {{30, -15, -15}, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}}},
        {{0, 0, 0}, {{{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}}},
        {{-5, 7, 2}, {{{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}}}},
    };
    for (const Case& c : cases) {
        StatsFile stats{};
        RecordAdd(stats, Finished(c.scores[0], c.scores[1], c.scores[2]));
        // The streamed score names the failing case.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(stats[p].TyakujunCount, c.counts[p]) << c.scores[0];
    }
}

// Seat 0 scores 24, then -30, for a total of -6. Seat 1 scores -6, then 12, and places second both
// times, since 18 beats 12. The per-game dekiyaku, special and teyaku counts add into the matching
// totals.
TEST(RecordFile, GamesAccumulateAndEraseStartsAgain) {
    TempFolder folder;
    Game game = Finished(24, -6, -18);
    game.Players[1].GameDekiyakuCount[2] = 1;
    game.Players[1].GameSpecialCount[0] = 2;
    game.Players[1].GameTeyakuCount[13] = 3;
    ASSERT_TRUE(RecordWrite(folder.path(), game).ok());
    ASSERT_TRUE(RecordWrite(folder.path(), Finished(-30, 12, 18)).ok());
    auto stats = RecordRead(folder.path());
    ASSERT_TRUE(stats);
    EXPECT_EQ((*stats)[0].TotalScore, -6);
    EXPECT_EQ((*stats)[0].BestWorst[2], 24);
    EXPECT_EQ((*stats)[0].BestWorst[3], -30);
    EXPECT_EQ((*stats)[1].TyakujunCount, (std::array<std::int16_t, 4>{0, 2, 0, 0}));
    EXPECT_EQ((*stats)[1].TotalDekiyakuCount[2], 1);
    EXPECT_EQ((*stats)[1].TotalSpecialCount[0], 2);
    EXPECT_EQ((*stats)[1].TotalTeyakuCount[13], 3);

    ASSERT_TRUE(RecordErase(folder.path()).ok());
    EXPECT_TRUE(RecordErase(folder.path()).ok());  // nothing left to erase
    stats = RecordRead(folder.path());
    ASSERT_TRUE(stats);
    // After an erase, a read gives the same bytes as a value-initialised StatsFile.
    EXPECT_EQ(StatsEncode(*stats), StatsEncode(StatsFile{}));

    // Best and worst start from 0 again.
    ASSERT_TRUE(RecordWrite(folder.path(), Finished(24, -6, -18)).ok());
    stats = RecordRead(folder.path());
    EXPECT_EQ((*stats)[0].BestWorst[2], 24);
    // Best only rises above 0 and worst only falls below it. Seat 1's -6 leaves its best at 0, and
    // seat 0's 24 leaves its worst at 0.
    EXPECT_EQ((*stats)[1].BestWorst[2], 0);
    EXPECT_EQ((*stats)[2].BestWorst[2], 0);
    EXPECT_EQ((*stats)[0].BestWorst[3], 0);
    EXPECT_EQ((*stats)[1].BestWorst[3], -6);
    EXPECT_EQ((*stats)[2].BestWorst[3], -18);
}

TEST(RecordAdd, SumsStopAtTheLimits) {
    StatsFile stats{};
    stats[0].TotalScore = 32000;
    stats[1].TotalScore = -32000;
    stats[0].TyakujunCount[0] = 32767;
    stats[2].TotalTeyakuCount[0] = 32767;
    Game game = Finished(1000, -1000, 0);
    game.Players[2].GameTeyakuCount[0] = 1;
    RecordAdd(stats, game);
    // 32000 + 1000 stops at 32767 and -32000 - 1000 stops at -32768 instead of wrapping; counts
    // already at 32767 stay there.
    EXPECT_EQ(stats[0].TotalScore, 32767);
    EXPECT_EQ(stats[1].TotalScore, -32768);
    EXPECT_EQ(stats[0].TyakujunCount[0], 32767);
    EXPECT_EQ(stats[2].TotalTeyakuCount[0], 32767);
}

// Figures that games add up to, however many and however they ended, are never taken for
// damage, not even when sums have stopped at the 16-bit limit.
TEST(StatsFault, WhatGamesAddUpToIsSound) {
    // A fixed seed makes the random games the same on every run.
    std::mt19937 random(5);
    StatsFile stats{};
    // Seat 0 has won nearly as many games as a count holds; its total has stopped.
    for (int g = 0; g < 32700; ++g) RecordAdd(stats, Finished(30, 0, -30));
    ASSERT_EQ(StatsFault(stats), "");
    // 30 × 32700 = 981000 is far past 32767, so the total has stopped at the limit while the
    // first-place count has not.
    ASSERT_EQ(stats[0].TotalScore, INT16_MAX);
    for (int g = 0; g < 4000; ++g) {
        // Large scores now and then, so that the sums reach the limit and come back.
        const int scale = g % 50 < 25 ? 3000 : 30;
        std::uniform_int_distribution<int> score(-scale, scale);
        Game game = Finished(static_cast<std::int16_t>(score(random)),
                             static_cast<std::int16_t>(score(random)), 0);
        if (g % 7 == 0) game.Players[1].Score = game.Players[0].Score;       // a shared place
        if (g % 11 == 0) game.Players[0].Score = game.Players[1].Score = 0;  // a draw
        // Seat 2 takes the negated sum of the others, so the three scores add to zero; with a
        // scale of 3000 that value is at most 6000 in size and fits in 16 bits.
        game.Players[2].Score =
            static_cast<std::int16_t>(-game.Players[0].Score - game.Players[1].Score);
        for (PlayerRecord& rec : game.Players) {
            rec.GameDekiyakuCount[g % 5] = 12;
            // 24 of special kind 3 per seat per game pushes that total past 32767 within about
            // 1366 games, as the final check expects.
            rec.GameSpecialCount[3] = 24;
            rec.GameTeyakuCount[g % 14] = static_cast<std::int16_t>(g % 13);
        }
        RecordAdd(stats, game);
        ASSERT_EQ(StatsFault(stats), "") << "after game " << g;
    }
    EXPECT_EQ(stats[0].TyakujunCount[0], INT16_MAX);
    EXPECT_EQ(stats[0].TotalSpecialCount[3], INT16_MAX);
}

// Each case damages a sound two-game record and writes its bytes as the file. It then expects the
// read and a further write to be refused, with the file's bytes unchanged.
TEST(RecordFile, FiguresNoPlayMakesAreADamagedFileLeftAlone) {
    const auto sound = [] {
        StatsFile stats{};
        RecordAdd(stats, Finished(24, -6, -18));
        RecordAdd(stats, Finished(10, 10, -20));
        return stats;
    };
    // In the sound record, seat 1 scored -6 and 10 for a total of 4, a best of 10 and a worst of
    // -6. Two games bounded by those cannot add up to 100.
    const std::pair<const char*, std::function<void(StatsFile&)>> cases[] = {
        {"every byte FF",
         [](StatsFile& s) { s = StatsDecode(std::vector<std::uint8_t>(198, 0xFF)); }},
        {"a negative yaku count", [](StatsFile& s) { s[1].TotalTeyakuCount[4] = -1; }},
        {"a best score below zero", [](StatsFile& s) { s[2].BestWorst[2] = -6; }},
        {"a worst score above zero", [](StatsFile& s) { s[0].BestWorst[3] = 6; }},
        {"one seat counting a game more", [](StatsFile& s) { ++s[0].TyakujunCount[2]; }},
        {"a draw for one seat only",
         [](StatsFile& s) {
             ++s[1].TyakujunCount[3];
             --s[1].TyakujunCount[0];
         }},
        {"three third places in one game",
         [](StatsFile& s) {
             s[0].TyakujunCount = {1, 0, 1, 0};
             s[1].TyakujunCount = {1, 0, 1, 0};
             s[2].TyakujunCount = {0, 0, 2, 0};
         }},
        {"more dekiyaku than months played", [](StatsFile& s) { s[0].TotalDekiyakuCount[1] = 25; }},
        {"a total beyond best and worst", [](StatsFile& s) { s[1].TotalScore = 100; }},
        {"a lone seat's record, the others empty",
         [](StatsFile& s) { s[1] = s[2] = StatsRecord{}; }},
    };
    for (const auto& [name, damage] : cases) {
        TempFolder folder;
        StatsFile stats = sound();
        // The undamaged record must pass first, so any refusal comes from the damage.
        ASSERT_EQ(StatsFault(stats), "");
        damage(stats);
        const auto bytes = StatsEncode(stats);
        folder.Write("Record", Bytes(bytes.begin(), bytes.end()));
        EXPECT_FALSE(RecordRead(folder.path())) << name;
        EXPECT_FALSE(RecordWrite(folder.path(), Finished(12, 0, -12)).ok()) << name;
        EXPECT_EQ(folder.Read("Record"), Bytes(bytes.begin(), bytes.end())) << name;
    }
}

// A game whose own figures no play makes (a teyaku count taken below zero by a damaged
// save) is not added: the file would become one its read refuses.
TEST(RecordFile, AGameTheReadWouldRefuseIsNotWritten) {
    TempFolder folder;
    ASSERT_TRUE(RecordWrite(folder.path(), Finished(24, -6, -18)).ok());
    const Bytes before = folder.Read("Record");
    Game game = Finished(12, 0, -12);
    game.Players[2].GameTeyakuCount[5] = -1;
    // A negative teyaku count in the game itself makes the write fail. The error names the Record
    // file, the earlier bytes stay, and the file still reads.
    const FileResult result = RecordWrite(folder.path(), game);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("Record"), std::string::npos);
    EXPECT_EQ(folder.Read("Record"), before);
    EXPECT_TRUE(RecordRead(folder.path()));
    // Said in the language in force.
    const test::PseudoEnglishScope english;
    // The same refusal made under pseudo-English must still name the file and contain no Japanese.
    const FileResult translated = RecordWrite(folder.path(), game);
    EXPECT_NE(translated.error.find("Record"), std::string::npos);
    EXPECT_FALSE(test::HasJapanese(translated.error)) << translated.error;
}

// Whatever follows the three records is damage, found without reading it whole; a short
// file is the start of one and reads as zeros behind its end.
TEST(RecordFile, BytesBehindTheRecordsAreDamage) {
    TempFolder folder;
    ASSERT_TRUE(RecordWrite(folder.path(), Finished(24, -6, -18)).ok());
    Bytes bytes = folder.Read("Record");
    // One byte past the 198 makes the file damaged for both read and write.
    bytes.push_back(0);
    folder.Write("Record", bytes);
    EXPECT_FALSE(RecordRead(folder.path()));
    EXPECT_FALSE(RecordWrite(folder.path(), Finished(12, 0, -12)).ok());
    EXPECT_EQ(folder.Read("Record"), bytes);
    // 200 << 20 is 200 MiB.
    std::filesystem::resize_file(folder.File("Record"), std::uintmax_t{200} << 20);  // sparse
    EXPECT_FALSE(RecordRead(folder.path()));

    folder.Write("Record", {});
    EXPECT_TRUE(RecordRead(folder.path()));
}

TEST(RecordShowFigures, WinRateAndScoresAsTheRoomShowsThem) {
    StatsFile stats{};
    stats[0].TyakujunCount = {1, 0, 0, 2};  // one win, two drawn games
    stats[0].BestWorst[3] = -30;
    stats[1].TyakujunCount = {32767, 32767, 32767, 32767};  // no overflow in the rate
    stats[2].TotalSpecialCount[1] = 7;
    const auto figures = RecordShowFigures(stats);
    // Drawn games count as played: seat 0 has one win in three games, which shows as 33％.
    EXPECT_EQ(figures[0].WinRate, "33％");
    // -30 points show as -2 kan and -6: 12 points to a kan, with the remainder keeping the sign.
    EXPECT_EQ(figures[0].Worst, "-2貫 -6点");
    EXPECT_EQ(figures[0].TotalScore, "0貫 0点");
    // Four counts of 32767 sum past 16 bits, yet the rate still comes out at one in four.
    EXPECT_EQ(figures[1].WinRate, "25％");
    EXPECT_EQ(figures[1].Places[2], "32767");
    // A seat with no games shows 0％.
    EXPECT_EQ(figures[2].WinRate, "0％");
    // YakuCounts lists the five dekiyaku first, so special kind 1 lands at index 6.
    EXPECT_EQ(figures[2].YakuCounts[6], "7");

    // In another language every figure is translated, the percent sign too.
    const test::PseudoEnglishScope english;
    for (const SeatFigures& seat : RecordShowFigures(stats)) {
        for (const std::string& text : {seat.WinRate, seat.TotalScore, seat.Best, seat.Worst})
            EXPECT_FALSE(test::HasJapanese(text)) << text;
    }
}

}  // namespace
}  // namespace hana
