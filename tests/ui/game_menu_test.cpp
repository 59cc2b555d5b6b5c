#include "ui/game_menu.h"

#include <QAction>
#include <QMessageBox>
#include <QtTest>
#include <csignal>
#include <filesystem>
#include <optional>

#include "box_answerer.h"
#include "core/game.h"
#include "core/settings_port.h"
#include "saved_month.h"
#include "store/progress_file.h"
#include "support/temp_folder.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"
#include "ui/session_end.h"

using namespace hana;

namespace {

// The card table over a program folder of its own, with the game menu and the other menus.
struct Table1 {
    test::TempFolder folder;
    std::string appPath;  // a folder that does not exist makes every write fail
    Game game;
    Form1 form;
    QtTable table{game, form};
    FileProgress progress{appPath};
    GameResumeSteps steps;
    MemorySettings settings;
    int newGames = 0;
    GameMenu menu{form, game, table, progress, steps, [this] { ++newGames; }};

    Table1(bool saved, std::int16_t state, bool unwritable = false)
        : appPath(unwritable ? folder.File("missing") : folder.path()) {
        game = test::SagePosition();
        game.AppPath = appPath;
        game.GameState = state;
        if (saved) ProgressSave(folder.path(), game);
        form.set_Form1(game);
        form.ResumeItem->setEnabled(saved);
        ConnectMenuCommands(form, game, settings);
    }
};

const QString kSavedWarning = QStringLiteral(
    "保存されたゲームのデータがあります。\nOKを選択すると、保存されたデータを破棄して、"
    "新しいゲームを行います。\nよろしいですか？");
const QString kRunningWarning = QStringLiteral(
    "現在ゲームが進行中です。\nOKを選択すると、このゲームに関するデータをすべて破棄して、"
    "新しいゲームを行います。\nよろしいですか？");
const QString kSaveQuestion = QStringLiteral(
    "現在ゲームが進行中です。\nはいを選択すると、このゲームを保存して終了します。\n"
    "いいえを選択すると、保存せずに終了します。");

// The bytes a save of this game writes.
std::vector<std::uint8_t> ProgressFileBytes(const Game& game) {
    const auto bytes = ProgressEncode(ProgressFromGame(game));
    return {bytes.begin(), bytes.end()};
}

}  // namespace

class GameMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void newGame_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("savedAfter");
        for (bool saved : {true, false}) {
            for (int state : {kStateNoGame, kStatePlaying}) {
                for (bool ok : {true, false}) {
                    const QString message = saved                    ? kSavedWarning
                                            : state == kStatePlaying ? kRunningWarning
                                                                     : QString();
                    const bool starts = ok || message.isEmpty();
                    QTest::addRow("saved %d state %d %s", saved, state, ok ? "OK" : "Cancel")
                        << saved << state << ok << message << starts << (saved && !ok);
                }
            }
        }
    }

    void newGame() {
        QFETCH(bool, saved);
        QFETCH(int, state);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(bool, starts);
        QFETCH(bool, savedAfter);
        Table1 t(saved, static_cast<std::int16_t>(state));
        test::BoxAnswerer boxes(ok ? QMessageBox::Ok : QMessageBox::Cancel);

        t.form.NewGameItem->trigger();

        if (message.isEmpty()) {
            QCOMPARE(boxes.asked.size(), 0u);
        } else {
            QCOMPARE(boxes.asked.size(), 1u);
            const test::Asked& asked = boxes.asked[0];
            QCOMPARE(asked.title, QStringLiteral("注意"));
            QCOMPARE(asked.text, message);
            QCOMPARE(asked.icon, QMessageBox::Warning);
            QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        }
        QCOMPARE(t.newGames, starts ? 1 : 0);
        QCOMPARE(ProgressCheck(t.folder.path()), savedAfter);
        QCOMPARE(t.form.ResumeItem->isEnabled(), savedAfter);
        if (saved && ok) {
            // Discarding the saved game changes its flag alone.
            std::vector<std::uint8_t> expected = ProgressFileBytes(t.game);
            expected[0] = expected[1] = 0;
            QCOMPARE(t.folder.Read("Progress"), expected);
        }
    }

    void closeBox_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");  // NoButton: no question
        QTest::addColumn<bool>("unwritable");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");
        const int yes = QMessageBox::Yes, none = QMessageBox::NoButton;
        QTest::newRow("0 はい saves") << 0 << yes << false << true << true;
        QTest::newRow("0 はい, the save fails") << 0 << yes << true << false << false;
        QTest::newRow("0 いいえ") << 0 << int(QMessageBox::No) << false << true << false;
        QTest::newRow("0 キャンセル keeps")
            << 0 << int(QMessageBox::Cancel) << false << false << false;
        QTest::newRow("1 computer turns") << 1 << none << false << false << false;
        QTest::newRow("2 field choice") << 2 << none << false << false << false;
        QTest::newRow("3 no game") << 3 << none << false << true << false;
    }

    void closeBox() {
        QFETCH(int, state);
        QFETCH(int, answer);
        QFETCH(bool, unwritable);
        QFETCH(bool, closes);
        QFETCH(bool, saves);
        for (bool fromMenu : {false, true}) {
            // The quit item is disabled during a turn cycle; only the close box gets there.
            if (fromMenu && (state == 1 || state == 2)) continue;
            Table1 t(false, static_cast<std::int16_t>(state), unwritable);
            // Rows without a question answer キャンセル to a box that should not come.
            test::BoxAnswerer boxes(answer == QMessageBox::NoButton
                                        ? QMessageBox::Cancel
                                        : QMessageBox::StandardButton(answer));

            if (fromMenu) {
                t.form.QuitItem->trigger();
            } else {
                t.form.close();
            }

            QCOMPARE(t.form.isVisible(), !closes);
            if (saves) {
                QCOMPARE(t.folder.Read("Progress"), ProgressFileBytes(t.game));
            } else {
                QVERIFY(!std::filesystem::exists(t.folder.File("Progress")));
            }
            if (answer == QMessageBox::NoButton) {
                QCOMPARE(boxes.asked.size(), 0u);
            } else {
                // A failed save says why and keeps the game on the table.
                QCOMPARE(boxes.asked.size(), unwritable ? 2u : 1u);
                if (unwritable) QCOMPARE(boxes.asked[1].title, QStringLiteral("エラー"));
                const test::Asked& asked = boxes.asked[0];
                QCOMPARE(asked.title, QStringLiteral("注意"));
                QCOMPARE(asked.text, kSaveQuestion);
                QCOMPARE(asked.icon, QMessageBox::Warning);
                QCOMPARE(asked.defaultButton, QMessageBox::Yes);
            }
        }
    }

    // A close during the computers' turns or the field choice is kept, and the save
    // question comes once the game waits for the human's card; it is asked only once.
    void closeMidCycleIsAskedWhenTheHumanIsToPlay() {
        for (std::int16_t midState : {kStateTurnCycle, kStateChooseField}) {
            Table1 t(false, midState);
            test::BoxAnswerer boxes(QMessageBox::Cancel);
            t.form.close();
            QTest::qWait(300);
            QVERIFY(t.form.isVisible());
            QCOMPARE(boxes.asked.size(), 0u);

            t.game.GameState = kStatePlaying;
            QTRY_COMPARE(boxes.asked.size(), 1u);
            QCOMPARE(boxes.asked[0].text, kSaveQuestion);
            QVERIFY(t.form.isVisible());  // キャンセル keeps the game

            t.game.GameState = midState;  // the next cycle: nothing remembered any more
            QTest::qWait(300);
            t.game.GameState = kStatePlaying;
            QTest::qWait(300);
            QCOMPARE(boxes.asked.size(), 1u);
        }
        // A new game dealing over the old one: the state still says the human is to play,
        // but the table is disabled until the deal is done.
        {
            Table1 t(false, kStatePlaying);
            test::BoxAnswerer boxes(QMessageBox::Cancel);
            t.form.setEnabled(false);
            t.form.close();
            QTest::qWait(300);
            QCOMPARE(boxes.asked.size(), 0u);
            t.form.setEnabled(true);
            QTRY_COMPARE(boxes.asked.size(), 1u);
        }
        // A game that ended meanwhile leaves nothing to ask about: the program ends.
        Table1 t(false, kStateTurnCycle);
        test::BoxAnswerer boxes(QMessageBox::Cancel);
        t.form.close();
        t.game.GameState = kStateNoGame;
        QTRY_VERIFY(!t.form.isVisible());
        QCOMPARE(boxes.asked.size(), 0u);
    }

    // SIGTERM (a logout, a shutdown) saves the game waiting for the human without a
    // question and ends.
    void terminationSavesWithoutAsking() {
        for (std::int16_t state : {kStatePlaying, kStateNoGame}) {
            Table1 t(false, state);
            test::BoxAnswerer boxes(QMessageBox::Cancel);
            TerminationSignal terminated;
            connect(&terminated, &TerminationSignal::received, &t.menu,
                    &GameMenu::EndWithoutAsking);
            ::raise(SIGTERM);
            QTRY_VERIFY(!t.form.isVisible());
            QCOMPARE(boxes.asked.size(), 0u);
            if (state == kStateNoGame) {
                QVERIFY(!std::filesystem::exists(t.folder.File("Progress")));
            } else {
                QCOMPARE(t.folder.Read("Progress"), ProgressFileBytes(t.game));
            }
        }
        // A save that fails says why, and the game stays on the table.
        Table1 t(false, kStatePlaying, true);
        test::BoxAnswerer boxes(QMessageBox::Ok);
        t.menu.EndWithoutAsking();
        QCOMPARE(boxes.asked.size(), 1u);
        QCOMPARE(boxes.asked[0].title, QStringLiteral("エラー"));
        QVERIFY(t.form.isVisible());
    }

    // Inside a turn the program ends at once, saving the game as it stood when the human's
    // move began; with no such point (a new game's deal), or once the last month has been
    // settled and counted in the statistics, it saves nothing.
    void terminationInsideATurnEndsAtOnce() {
        struct Case {
            const char* name;
            bool marked;
            std::int16_t month;  // TukiNo when the signal comes
            bool saved;
        };
        const Case cases[] = {
            {"computers' turns", true, 12, true},
            {"next month's deal", true, 8, true},
            {"no move yet", false, 5, false},
            {"after the last settlement", true, 13, false},
        };
        for (const Case& c : cases) {
            Table1 t(false, kStatePlaying);
            t.game.TukiNo = 12;
            int ended = -1;
            t.menu.SetImmediateEnd([&ended](int code) { ended = code; });
            if (c.marked) t.menu.MarkResumePoint();
            const Game point = t.game;
            // The human's card is played: the rules disable the table and move on.
            t.game.GameState = kStateTurnCycle;
            t.form.setEnabled(false);
            t.game.Players[0].Score = 0;
            t.game.TukiNo = c.month;
            t.menu.EndWithoutAsking();
            QCOMPARE(ended, 0);
            if (c.saved) {
                QCOMPARE(t.folder.Read("Progress"), ProgressFileBytes(point));
            } else {
                QVERIFY2(!std::filesystem::exists(t.folder.File("Progress")), c.name);
            }
        }
        // A mark is only taken while the game waits for the human's card.
        Table1 t(false, kStateTurnCycle);
        t.menu.SetImmediateEnd([](int) {});
        t.menu.MarkResumePoint();
        t.menu.EndWithoutAsking();
        QVERIFY(!std::filesystem::exists(t.folder.File("Progress")));
    }

    void resumeRestoresTheSage() {
        Table1 t(true, kStateNoGame);
        const Game saved = t.game;
        t.game = Game{};  // a fresh start: only the names and the folder are known
        t.game.PlayerNames = saved.PlayerNames;
        t.game.AppPath = saved.AppPath;
        t.game.GameState = kStateNoGame;
        test::BoxAnswerer boxes(QMessageBox::Ok);

        t.form.ResumeItem->trigger();

        QCOMPARE(boxes.asked.size(), 0u);
        QCOMPARE(t.game.GameState, kStatePlaying);
        QCOMPARE(t.form.SageState[0]->text(), QStringLiteral("青短 下げ"));
        QVERIFY(t.form.SageCanButton->isEnabled());
        QCOMPARE(t.form.TukiHyouzi->text(), QStringLiteral("12月"));
        QCOMPARE(t.form.ProgressResult->text(),
                 QStringLiteral("花子： 2貫 6点    助三郎： -1貫 -6点    格之進： -1貫 0点"));
        QCOMPARE(t.form.Oddslabel[0]->text(), QStringLiteral("小場"));
        QVERIFY(t.form.OyaMark[0]->isVisibleTo(&t.form));
        QVERIFY(!t.form.OyaMark[1]->isVisibleTo(&t.form));
        QCOMPARE(t.game.BafudaCode, saved.BafudaCode);
        for (int p = 0; p < kPlayers; ++p) {
            QCOMPARE(t.game.Players[p].Tefuda, saved.Players[p].Tefuda);
            QCOMPARE(t.game.Players[p].ToriKasu, saved.Players[p].ToriKasu);
            QCOMPARE(t.game.Players[p].Score, saved.Players[p].Score);
        }
        // Resumed once: the flag is cleared and the item disabled.
        QVERIFY(!t.form.ResumeItem->isEnabled());
        QVERIFY(!ProgressCheck(t.folder.path()));
    }

    void damagedSavedGameIsNotResumed() {
        Table1 t(true, kStateNoGame);
        std::vector<std::uint8_t> bytes = t.folder.Read("Progress");
        bytes[166] = 7;  // the human's first hand slot now repeats field card 7
        bytes[167] = 0;
        t.folder.Write("Progress", bytes);
        t.game.TukiNo = 0;
        t.form.set_Form1(t.game);
        test::BoxAnswerer boxes(QMessageBox::Ok);

        t.form.ResumeItem->trigger();

        QCOMPARE(boxes.asked.size(), 1u);
        QCOMPARE(boxes.asked[0].title, QStringLiteral("エラー"));
        QCOMPARE(t.game.GameState, kStateNoGame);
        QCOMPARE(t.form.TukiHyouzi->text(), QStringLiteral("0月"));
        QCOMPARE(t.folder.Read("Progress"), bytes);
        QVERIFY(t.form.ResumeItem->isEnabled());
    }
};

QTEST_MAIN(GameMenuTest)
#include "game_menu_test.moc"
