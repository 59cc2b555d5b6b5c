#include "ui/game_menu.h"

#include <QAction>
#include <QMessageBox>
#include <QtTest>
#include <optional>

#include "box_answerer.h"
#include "core/game.h"
#include "core/settings_port.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"

using namespace hana;

namespace {

// The saved-game file in memory.
class MemoryProgress : public ProgressFile {
  public:
    bool savedFlag = false;
    int saves = 0;
    bool ProgressCheck() override { return savedFlag; }
    std::string ProgressSave(const Game&) override {
        ++saves;
        savedFlag = true;
        return {};
    }
    std::string ProgressLoad(Game&) override { return "読めません"; }
    std::string ProgressClear() override {
        savedFlag = false;
        return {};
    }
};

class NoSteps : public ResumeSteps {
  public:
    std::string NewDekiyakuNames(const Game&, int) override { return {}; }
    void TeyakuRestore(Game&, Table&) override {}
};

struct Table1 {
    Game game;
    Form1 form;
    QtTable table{game, form};
    MemoryProgress progress;
    NoSteps steps;
    MemorySettings settings;
    int newGames = 0;
    GameMenu menu{form, game, table, progress, steps, [this] { ++newGames; }};

    Table1(bool saved, std::int16_t state) {
        game.PlayerNames = {"花子", "助三郎", "格之進"};
        game.GameState = state;
        progress.savedFlag = saved;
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
        QCOMPARE(t.progress.savedFlag, savedAfter);
        QCOMPARE(t.form.ResumeItem->isEnabled(), savedAfter);
    }

    void closeBox_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");  // NoButton: no question
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");
        QTest::newRow("0 はい saves") << 0 << int(QMessageBox::Yes) << true << 1;
        QTest::newRow("0 いいえ") << 0 << int(QMessageBox::No) << true << 0;
        QTest::newRow("0 キャンセル keeps") << 0 << int(QMessageBox::Cancel) << false << 0;
        QTest::newRow("1 computer turns") << 1 << int(QMessageBox::NoButton) << false << 0;
        QTest::newRow("2 field choice") << 2 << int(QMessageBox::NoButton) << false << 0;
        QTest::newRow("3 no game") << 3 << int(QMessageBox::NoButton) << true << 0;
    }

    void closeBox() {
        QFETCH(int, state);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        for (bool fromMenu : {false, true}) {
            // The quit item is disabled during a turn cycle; only the close box gets there.
            if (fromMenu && (state == 1 || state == 2)) continue;
            Table1 t(false, static_cast<std::int16_t>(state));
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
            QCOMPARE(t.progress.saves, saves);
            if (answer == QMessageBox::NoButton) {
                QCOMPARE(boxes.asked.size(), 0u);
            } else {
                QCOMPARE(boxes.asked.size(), 1u);
                const test::Asked& asked = boxes.asked[0];
                QCOMPARE(asked.title, QStringLiteral("注意"));
                QCOMPARE(asked.text, kSaveQuestion);
                QCOMPARE(asked.icon, QMessageBox::Warning);
                QCOMPARE(asked.defaultButton, QMessageBox::Yes);
            }
        }
    }
};

QTEST_MAIN(GameMenuTest)
#include "game_menu_test.moc"
