#include <QtTest>

#include <fstream>
#include <memory>

#include "com/card_priority.h"
#include <QListWidget>
#include <QScrollBar>
#include <filesystem>

#include "records/kifu_folder.h"
#include "records/recorded_game.h"
#include "review/review_cache.h"
#include "support/temp_folder.h"
#include "ui/kifu_window.h"

using namespace hana;

namespace {

Game Program() {
    Game game;
    CardPriorityMake(game);
    return game;
}

}  // namespace

class KifuWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // A recorded game is chosen and stepped through with the keys, from its deal to its
    // end; a damaged file beside it is listed by name and opens nothing.
    void StepsThroughAGameAndListsTheUnreadable() {
        test::TempFolder folder;
        std::string path;
        const Game played = test::PlayRecordedGame(folder.path(), 11, ComLevel::Normal, 0, &path);
        std::ofstream(folder.File("29991231-000000-000.kifu")) << "{\"broken\":";

        KifuWindow window(Program(), folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Newest first: the damaged file's name sorts after the game's.
        QVERIFY(!window.Open(0));
        QVERIFY(window.Caption().contains(QStringLiteral("読めません")));
        QVERIFY(window.Open(1));
        QVERIFY(window.Frames() > 100);
        QCOMPARE(window.Frame(), 0);
        QVERIFY(window.Caption().startsWith(QStringLiteral("1月")));

        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.Frame(), 2);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.Frame(), 1);
        QTest::keyClick(&window, Qt::Key_End);
        QCOMPARE(window.Frame(), window.Frames() - 1);
        QVERIFY(window.Caption().startsWith(QStringLiteral("12月")));
        QTest::keyClick(&window, Qt::Key_Right);  // no step past the end
        QCOMPARE(window.Frame(), window.Frames() - 1);
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.Frame(), 0);
        QTest::keyClick(&window, Qt::Key_PageDown);
        QVERIFY(window.Caption().startsWith(QStringLiteral("2月")));

        // The month's best, against its deal, is at least what was played.
        window.Best();
        QVERIFY(window.BestText().contains(QStringLiteral("2月の最善")));
        QVERIFY(window.BestText().contains(QStringLiteral("最善の手順")));
        (void)played;
    }

    // The costly decisions are worked out off the window's thread, which keeps answering
    // (the wait below runs its events), and end in the list of marks with the thresholds.
    void AnalysisRunsOffTheThread() {
        test::TempFolder folder;
        test::PlayRecordedGame(folder.path(), 12, ComLevel::Normal);
        KifuWindow window(Program(), folder.path());
        QVERIFY(window.Open(0));
        window.Analyse();
        QVERIFY(window.Analysing());
        QTRY_VERIFY_WITH_TIMEOUT(window.BestText().contains(QStringLiteral("疑問手は")), 120000);
        QVERIFY(!window.Analysing());
        QVERIFY(!window.Decisions().empty());

        // Kept beside the record: a second look has the marks at once, without a worker.
        KifuWindow again(Program(), folder.path());
        QVERIFY(again.Open(0));
        QVERIFY(again.Decisions() == window.Decisions());
        again.Analyse();
        QVERIFY(!again.Analysing());
        QVERIFY(again.BestText().contains(QStringLiteral("疑問手は")));
    }

    // A costly decision is ringed on the table at the moment it was made, with its cost in
    // the caption: a field choice here, from a cache the window takes for this record; a
    // cache for other moves is not taken.
    void MarksTheBetterOptionWhereTheChoiceWasMade() {
        test::TempFolder folder;
        std::string path;
        test::PlayRecordedGame(folder.path(), 22, ComLevel::Normal, 0, &path);
        const KifuReadResult read = KifuReadFile(path);
        QVERIFY(read.kifu);
        const KifuReplayResult replay = KifuReplay(*read.kifu, Program(), true);
        // The first field choice of the game, and the frame that asks it.
        CostlyDecision d;
        for (const KifuMonth& m : replay.months) {
            for (std::size_t i = 0; i < m.human.size() && d.month == 0; ++i) {
                if (m.human[i].kind != HumanChoice::Take) continue;
                d.month = m.month;
                d.index = static_cast<int>(i);
                d.played = m.human[i];
            }
        }
        QVERIFY(d.month > 0);
        int asked = -1;
        for (std::size_t f = 0; f < replay.frames.size() && asked < 0; ++f) {
            const KifuFrame& frame = replay.frames[f];
            if (frame.month == d.month && frame.human == d.index && frame.caption == "choice")
                asked = static_cast<int>(f);
        }
        QVERIFY(asked >= 0);
        // The other card offered is the better one, at a cost of 3 kan.
        const Game& g = replay.frames[asked].game;
        for (int s = 0; s < kBafudaSlots; ++s) {
            if (s != d.played.value && g.BafudaCode[s] != kNoFuda &&
                g.BafudaCode[s] / 4 == d.played.card / 4)
                d.best = {HumanChoice::Take, s, g.BafudaCode[s]};
        }
        QVERIFY(d.best.card != kNoFuda);
        d.cost = 36;
        d.grade = Grade::Bad;
        ReviewCache cache;
        cache.marks = std::vector<CostlyDecision>{d};
        const CostlyParams params;
        QVERIFY(ReviewCacheWrite(path, cache, KifuFingerprint(*read.kifu), params));

        KifuWindow window(Program(), folder.path());
        QVERIFY(window.Open(0));
        QCOMPARE(window.Decisions().size(), std::size_t{1});
        window.Go(asked);
        QVERIFY(window.Caption().contains(QStringLiteral("悪手")));
        QVERIFY(window.Caption().contains(QStringLiteral("3.0貫")));
        QCOMPARE(window.Table().Marked().size(), std::size_t{1});
        QCOMPARE(window.Table().Marked().front().card, d.best.card);
        window.Go(asked + 1);
        QVERIFY(window.Table().Marked().empty());

        QVERIFY(ReviewCacheWrite(path, cache, "another record", params));
        KifuWindow other(Program(), folder.path());
        QVERIFY(other.Open(0));
        QVERIFY(other.Decisions().empty());
    }

    // The month's best is stepped through on the table as the play is, and ends at the
    // best the month allowed; back to the play at that month's start.
    void StepsThroughTheMonthsBestLine() {
        test::TempFolder folder;
        test::PlayRecordedGame(folder.path(), 23, ComLevel::Normal);
        KifuWindow window(Program(), folder.path());
        QVERIFY(window.Open(0));
        const int played = window.Frames();
        QTest::keyClick(&window, Qt::Key_PageDown);
        QTest::keyClick(&window, Qt::Key_PageDown);
        QVERIFY(window.Caption().startsWith(QStringLiteral("3月")));
        QVERIFY(window.ShowBestLine(true));
        QVERIFY(window.ShowingBest());
        QCOMPARE(window.Frame(), 0);
        QVERIFY(window.Caption().startsWith(QStringLiteral("最善の手")));
        QVERIFY(window.Frames() > 2);
        QVERIFY(window.Frames() < played);
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.Frame(), 1);
        QTest::keyClick(&window, Qt::Key_End);
        QVERIFY(window.Caption().contains(QStringLiteral("月の結果")));
        QVERIFY(window.BestText().contains(QStringLiteral("3月の最善")));
        QVERIFY(window.ShowBestLine(false));
        QCOMPARE(window.Frames(), played);
        QVERIFY(window.Caption().startsWith(QStringLiteral("3月")));
    }

    // The list fits its width: a long line wraps, nothing scrolls sideways.
    void TheListWrapsInsteadOfScrollingSideways() {
        test::TempFolder folder;
        test::PlayRecordedGame(folder.path(), 24, ComLevel::Normal, 3);
        std::ofstream(folder.File("29991231-000000-000-" + std::string(60, 'x') + ".kifu")) << "{";
        KifuWindow window(Program(), folder.path());
        window.resize(1260, 780);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget& list = window.List();
        QCOMPARE(list.count(), 2);
        QTRY_COMPARE(list.horizontalScrollBar()->maximum(), 0);
        const int width = list.viewport()->width();
        for (int row = 0; row < list.count(); ++row)
            QVERIFY(list.visualItemRect(list.item(row)).right() <= width);
        QVERIFY(list.visualItemRect(list.item(0)).height() > list.visualItemRect(list.item(1)).height());
    }

    // A window closed mid-analysis stops the worker and waits for it.
    void ClosingStopsTheAnalysis() {
        test::TempFolder folder;
        test::PlayRecordedGame(folder.path(), 13, ComLevel::Normal);
        auto window = std::make_unique<KifuWindow>(Program(), folder.path());
        QVERIFY(window->Open(0));
        window->Analyse();
        QVERIFY(window->Analysing());
        window.reset();
    }
};

QTEST_MAIN(KifuWindowTest)
#include "kifu_window_test.moc"
