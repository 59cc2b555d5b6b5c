/*
 * Tests the game result window as the table raises it: the window shows a sheet's ranks, names and
 * scores under a fixed title and size, ignores Escape, and reports which of its two buttons closed
 * it. A sheet with only a draw line shows just that text. The table's record-room request reaches
 * whatever handler is installed, and does nothing when none is.
 */
#include "ui/game_result.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "modal.h"
#include "support/month_game.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"
#include "ui/record_room_call.h"

using namespace hana;

class GameResultTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void showsTheRankingAndSaysWhichButtonClosedIt() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        const GameResultSheet sheet{{"１着：", "２着：", "２着："},
                                    {"助三郎", "あなた", "格之進"},
                                    {"3貫 4点", "0貫 5点", "0貫 5点"}};
        // Each pass closes the window by a different button; GameResultShow returns true only when
        // Command2 closed it, so recordRoom is also the expected result.
        for (bool recordRoom : {false, true}) {
            QString caption, rank2, name0, score1;
            QSize client;
            QRect second;
            bool escapeClosed = true;
            // The callback reads the open window, then presses Escape, which must leave it shown,
            // and only then closes it by a button.
            test::AnswerModal([&](QWidget* w) {
                caption = w->windowTitle();
                client = w->size();
                rank2 = w->findChild<QLabel*>("Label1_2")->text();
                name0 = w->findChild<QLabel*>("Player_0")->text();
                score1 = w->findChild<QLabel*>("Score_1")->text();
                second = w->findChild<QPushButton*>("Command2")->geometry();
                QTest::keyClick(w, Qt::Key_Escape);
                escapeClosed = !w->isVisible();
                w->findChild<QPushButton*>(recordRoom ? "Command2" : "Command1")->click();
            });
            QCOMPARE(table.GameResultShow(sheet), recordRoom);
            QCOMPARE(caption, QStringLiteral("このゲームの結果"));
            QCOMPARE(client, QSize(285, 130));
            QCOMPARE(rank2, QStringLiteral("２着："));
            QCOMPARE(name0, QStringLiteral("助三郎"));
            QCOMPARE(score1, QStringLiteral("0貫 5点"));
            QCOMPARE(second, QRect(130, 90, 110, 25));
            QVERIFY(!escapeClosed);
        }
    }

    void drawShowsOneLine() {
        GameResult window(GameResultSheet{{"", "", ""}, {"引き分け", "", ""}, {"", "", ""}});
        QCOMPARE(window.Player[0]->text(), QStringLiteral("引き分け"));
        QVERIFY(window.Label1[0]->text().isEmpty());
        QVERIFY(window.Score[0]->text().isEmpty());
        QCOMPARE(window.Command2->text(), QStringLiteral("記録室を見る"));
    }

    void recordRoomGoesToTheInstalledHandler() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        table.RecordRoomShow();  // nothing installed: nothing happens
        int opened = 0;
        SetRecordRoomHandler([&] { ++opened; });
        table.RecordRoomShow();
        QCOMPARE(opened, 1);
        // Clears the handler so that later tests start with none installed.
        SetRecordRoomHandler(nullptr);
    }
};

QTEST_MAIN(GameResultTest)
#include "game_result_test.moc"
