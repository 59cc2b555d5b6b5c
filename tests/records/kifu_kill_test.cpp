#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/kifu_folder.h"
#include "records/kifu_resume.h"
#include "recorded_game.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

Game ReplaySetup() {
    Game game;
    CardPriorityMake(game);
    return game;
}

// A process playing a recorded game is killed just after the human's card is written and
// before it is played. The next start finds the game, at the human's last decision with
// that card still to be played as chosen; the game goes on in the same record, which
// then replays through the rules to its end. A closed record is not offered.
TEST(KifuKillTest, AKilledGameIsOfferedAtItsLastDecisionAndGoesOnInItsRecord) {
    test::TempFolder folder;
    constexpr int kCards = 17;  // into the third month
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        test::PlayRecordedGame(folder.path(), 4, ComLevel::Normal, kCards, nullptr, true);
        ::_exit(0);  // not reached: the game kills itself
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The same game, left without a kill at the same moment, for comparison.
    test::TempFolder other;
    const Game before = test::PlayRecordedGame(other.path(), 4, ComLevel::Normal, kCards);

    const std::optional<KifuResumable> found = KifuUnfinished(folder.path(), ReplaySetup());
    ASSERT_TRUE(found);
    const KifuReplayResult& r = found->replay;
    EXPECT_EQ(r.resume.Players[0].Tefuda, before.Players[0].Tefuda);
    EXPECT_EQ(r.resume.BafudaCode, before.BafudaCode);
    EXPECT_EQ(r.resume.YamafudaCode, before.YamafudaCode);
    EXPECT_EQ(r.resume.TukiNo, before.TukiNo);
    ASSERT_EQ(r.pending.size(), 1u);
    EXPECT_EQ(r.pending.front().kind, HumanChoice::Play);

    std::string path;
    test::PlayRecordedGame(folder.path(), 4, ComLevel::Normal, 0, &path, false, &*found);
    EXPECT_EQ(path, found->path);
    const KifuReadResult read = KifuReadFile(path);
    ASSERT_TRUE(read.kifu) << read.error;
    EXPECT_TRUE(read.kifu->Finished());
    const KifuReplayResult again = KifuReplay(*read.kifu, ReplaySetup(), false);
    ASSERT_FALSE(again.fault) << KifuFaultText(*again.fault);
    EXPECT_TRUE(again.finished);
    EXPECT_FALSE(KifuUnfinished(folder.path(), ReplaySetup()));

    // Left on purpose (the program ended normally): not offered at the next start.
    test::TempFolder closed;
    {
        test::PlayRecordedGame(closed.path(), 6, ComLevel::Normal, 5);
        const auto left = KifuUnfinished(closed.path(), ReplaySetup());
        ASSERT_TRUE(left);
        KifuWriter writer;
        ASSERT_TRUE(writer.Append(left->path));
        KifuStep step;
        step.kind = KifuKind::Closed;
        writer.Write(KifuStepLine(step));
    }
    EXPECT_FALSE(KifuUnfinished(closed.path(), ReplaySetup()));
}

}  // namespace
}  // namespace hana
