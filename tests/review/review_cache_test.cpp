/*
 * Tests the review cache, which keeps the marked decisions and the months' best lines worked out
 * for a record. A sample cache is turned into text, parsed back and compared field by field; a
 * parse is expected to give nothing when the fingerprint or the parameters differ from those it
 * was written with, or when the text is damaged in any of the listed ways. A second test keeps the
 * cache beside a played record and checks that it goes when its record is pruned or deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "records/kifu_folder.h"
#include "review/review_cache.h"
#include "review_support.h"

namespace hana {
namespace {

// Holds a Play, a Take and a Sage decision with fractional costs, and a best for month 2 that is
// not exact, so a round trip must keep each kind and each field.
ReviewCache Sample() {
    ReviewCache cache;
    CostlyDecision play{3, 0, 0, {HumanChoice::Play, 2, 8}, {HumanChoice::Play, 5, 10}, 40.25, Grade::Bad};
    CostlyDecision take{3, 1, 0, {HumanChoice::Take, 4, 9}, {HumanChoice::Take, 7, 11}, 13.5, Grade::Doubtful};
    CostlyDecision sage{7, 6, 3, {HumanChoice::Sage, 0, kNoFuda}, {HumanChoice::Sage, 1, kNoFuda}, 0, Grade::Fine};
    cache.marks = std::vector<CostlyDecision>{play, take, sage};
    MonthBest best;
    best.best = 48;
    best.exact = false;
    best.line = {{HumanChoice::Play, 1, 3}, {HumanChoice::Sage, 1, kNoFuda}, {HumanChoice::Stop, 1, kNoFuda}};
    cache.bests[2] = best;
    return cache;
}

// Marks are compared whole; bests are compared month by month on best, exact and line once the
// sizes agree, so an extra or missing month fails.
void ExpectSame(const ReviewCache& a, const ReviewCache& b) {
    EXPECT_EQ(a.marks, b.marks);
    ASSERT_EQ(a.bests.size(), b.bests.size());
    for (const auto& [month, best] : a.bests) {
        ASSERT_TRUE(b.bests.count(month));
        EXPECT_EQ(b.bests.at(month).best, best.best);
        EXPECT_EQ(b.bests.at(month).exact, best.exact);
        EXPECT_EQ(b.bests.at(month).line, best.line);
    }
}

// Kept and read back whole; a cache is only taken for the very record and parameters it
// was worked out for, and a damaged one is as good as none.
TEST(ReviewCacheTest, ReadsBackOnlyWhatMatchesAndIgnoresTheDamaged) {
    // Any string serves as the fingerprint here; a parse must be given the same one to take the
    // cache.
    const CostlyParams params;
    const std::string text = ReviewCacheText(Sample(), "abc", params);
    ExpectSame(ReviewCacheParse(text, "abc", params), Sample());

    CostlyParams otherDeals;
    otherDeals.deals = params.deals + 1;
    CostlyParams otherSeed;
    otherSeed.seed = params.seed + 1;
    // A one-letter change of fingerprint, one more deal or another seed each leaves the parse
    // without marks.
    EXPECT_FALSE(ReviewCacheParse(text, "abd", params).marks);
    EXPECT_FALSE(ReviewCacheParse(text, "abc", otherDeals).marks);
    EXPECT_FALSE(ReviewCacheParse(text, "abc", otherSeed).marks);

    // Changes the first match only; when `from` is missing it records a failure and returns the
    // text unchanged.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Each entry breaks one rule: cut text, empty text, an array, the "look" key renamed, an older
    // version, month 13 or a quoted month, card 48, kind 9, a choice of two numbers, a negative
    // cost, exact as a number, and text beyond kReviewCacheMaxBytes.
    const std::vector<std::string> damaged{
        text.substr(0, text.size() / 2),
        "",
        "[1,2,3]",
        edited("\"look\"", "\"kifu\""),
        edited("\"version\":" + std::to_string(kReviewCacheVersion),
               "\"version\":" + std::to_string(kReviewCacheVersion - 1)),
        edited("\"m\":3", "\"m\":13"),
        edited("\"m\":3", "\"m\":\"3\""),
        edited("[0,2,8]", "[0,2,48]"),
        edited("[0,2,8]", "[9,2,8]"),
        edited("[0,2,8]", "[0,2]"),
        edited("\"cost\":40.25", "\"cost\":-1"),
        edited("\"exact\":false", "\"exact\":0"),
        text.substr(0, text.size() - 2) + std::string(kReviewCacheMaxBytes, ' ') + "}",
    };
    // The trace is cut to 120 characters because the last case is very long.
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad.substr(0, 120));
        const ReviewCache read = ReviewCacheParse(bad, "abc", params);
        EXPECT_FALSE(read.marks);
        EXPECT_TRUE(read.bests.empty());
    }
}

// Beside a real record: the fingerprint tells a grown record from the one worked out;
// the cache is no record in the list, and goes when its record is deleted or pruned.
TEST(ReviewCacheTest, LivesBesideItsRecordAndGoesWithIt) {
    test::TempFolder folder;
    std::string path;
    test::PlayRecordedGame(folder.path(), 51, ComLevel::Normal, 0, &path);
    KifuReadResult read = KifuReadFile(path);
    ASSERT_TRUE(read.kifu);
    const std::string fingerprint = KifuFingerprint(*read.kifu);
    const CostlyParams params;
    ASSERT_TRUE(ReviewCacheWrite(path, Sample(), fingerprint, params));
    // The cache's path matches the record's apart from the last five characters, the ".kifu"
    // ending.
    EXPECT_EQ(KifuCachePath(path).substr(0, path.size() - 5), path.substr(0, path.size() - 5));
    ExpectSame(ReviewCacheRead(path, fingerprint, params), Sample());

    // Dropping the last step changes the fingerprint, and the cache then no longer reads for it.
    Kifu grown = *read.kifu;
    grown.steps.pop_back();
    EXPECT_NE(KifuFingerprint(grown), fingerprint);
    EXPECT_FALSE(ReviewCacheRead(path, KifuFingerprint(grown), params).marks);

    const std::vector<KifuEntry> entries = KifuList(folder.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries.front().kifu);

    // Pruned away with its record; a cache left without one goes too.
    std::ofstream(folder.File("19990101-000000-000.look")) << "{}";
    // Keeping one record removes the ".look" file that has no record beside it, while the kept
    // record's cache stays.
    KifuPrune(folder.path(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("19990101-000000-000.look")));
    EXPECT_TRUE(std::filesystem::exists(KifuCachePath(path)));
    ASSERT_TRUE(KifuDelete(path));
    EXPECT_FALSE(std::filesystem::exists(KifuCachePath(path)));
}

}  // namespace
}  // namespace hana
