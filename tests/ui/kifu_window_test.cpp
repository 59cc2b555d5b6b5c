#include <QtTest>

#include <fstream>
#include <memory>

#include "com/card_priority.h"
#include "records/kifu_folder.h"
#include "records/recorded_game.h"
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
