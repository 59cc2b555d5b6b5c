#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "saved_month.h"
#include "store/file_records.h"
#include "store/progress_file.h"
#include "store/record_file.h"
#include "support/temp_folder.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/game_result.h"
#include "ui/month_result.h"
#include "ui/qt_table.h"

using namespace hana;

class ResumePlayTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // A game saved in its last turn cycle with the human's sage standing comes back with
    // the sage, and one more card plays the month and the game to their end.
    void resumedGamePlaysOnToTheEnd() {
        test::TempFolder folder;
        Game saved = test::SagePosition();
        saved.AppPath = folder.path();
        QVERIFY(ProgressSave(folder.path(), saved).ok());

        Game game;  // a fresh start: the names, the folder and the options only
        game.PlayerNames = saved.PlayerNames;
        game.AppPath = folder.path();
        game.GameState = kStateNoGame;
        game.OneClickPlay = true;
        game.DisplayWait = 0;
        Form1 form;
        QtTable table(game, form);
        MemorySettings settings;
        FileRecords records(folder.path(),
                            [](const std::string& message) { QFAIL(message.c_str()); });
        GameController controller(game, table, settings, records);
        controller.Connect(form);
        FileProgress progress(folder.path());
        GameResumeSteps steps;
        GameMenu menu(form, game, table, progress, steps, [&controller] { controller.NewGame(); });
        form.set_Form1(game);
        form.ResumeItem->setEnabled(true);

        form.ResumeItem->trigger();
        QCOMPARE(game.GameState, kStatePlaying);
        QCOMPARE(form.SageState[0]->text(), QStringLiteral("青短 下げ"));
        QVERIFY(form.SageCanButton->isEnabled());

        // Every window the end of the game opens is answered as a person would.
        QStringList seen;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* month = qobject_cast<MonthResult*>(modal)) {
                seen << QStringLiteral("month result %1").arg(game.TukiNo);
                (month->Command2->isVisible() ? month->Command2 : month->Command1)->click();
            } else if (auto* result = qobject_cast<GameResult*>(modal)) {
                seen << QStringLiteral("game result");
                result->Command1->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << box->text();
                box->buttons().first()->click();
            }
        });
        answer.start();
        QTest::mouseClick(form.myTefudas[3], Qt::LeftButton);
        answer.stop();

        QCOMPARE(seen, (QStringList{"month result 13", "game result"}));
        QCOMPARE(game.GameState, kStateNoGame);
        // The finished game is in the statistics, counted once.
        const auto stats = RecordRead(folder.path());
        QVERIFY(stats.has_value());
        int games = 0;
        for (std::int16_t n : (*stats)[0].TyakujunCount) games += n;
        QCOMPARE(games, 1);
        QVERIFY(!ProgressCheck(folder.path()));
    }
};

QTEST_MAIN(ResumePlayTest)
#include "resume_play_test.moc"
