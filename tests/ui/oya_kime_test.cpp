/*
 * Qt Test cases for the dealer-drawing window OyaKime. One case checks its fixed layout with all
 * four cards face down. The other runs OyaKimeStart end to end with a scripted random source and
 * drives the nested modal loops from a QTimer that polls activeModalWidget. While OyaKime waits
 * for a pick, the timer clicks cards; once the message box appears, it reads the result and closes
 * the box, after which OyaKimeStart returns with the dealer stored in game.OyaPlayer.
 */
#include "ui/oya_kime.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/new_game.h"
#include "pixels.h"
#include "support/scripted_random.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/fuda_box.h"
#include "ui/qt_table.h"

using namespace hana;

class OyaKimeTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void layout() {
        OyaKime window;
        QCOMPARE(window.windowTitle(), QStringLiteral("親決め"));
        QCOMPARE(window.size(), QSize(400, 430));
        QCOMPARE(window.Label1->text(),
                 QStringLiteral("親決めを行います。札を一枚選んでください。"));
        QCOMPARE(window.Label1->geometry(), QRect(24, 15, 361, 25));
        for (int i = 0; i < 4; ++i) {
            // Rows are 90 pixels apart: card i is at y 50 + 90i and its name label 30 pixels
            // lower.
            QCOMPARE(window.Fuda[i]->geometry(), QRect(30, 50 + 90 * i, 60, 80));
            QCOMPARE(window.Player[i]->geometry(), QRect(110, 80 + 90 * i, 250, 25));
            QVERIFY(window.Player[i]->text().isEmpty());
            // All four cards start filled black over 60 by 80, that is, face down.
            QVERIFY(test::AllOf(window.Fuda[i]->Image(), QRect(0, 0, 60, 80), qRgb(0, 0, 0)));
        }
    }

    // The human clicks card 2 and then card 1 as well: only the first counts. Player 1
    // draws card 0, player 2 card 3; the values lie in order, so player 1 deals.
    void aDealerIsDrawnByClicking() {
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        game.DisplayWait = 0;
        Form1 form;
        form.set_Form1(game);
        form.setEnabled(false);  // as a new game leaves it while the dealer is drawn
        QtTable table(game, form);
        test::ScriptedRandom random;
        // Twenty draws of 0 are queued, then 2, 0 and 3, all with bound 4. random.Empty() at the
        // end checks that OyaKimeStart took exactly these twenty-three values.
        for (int i = 0; i < 20; ++i) random.PushInt(0, 4);
        for (int d : {2, 0, 3}) random.PushInt(d, 4);

        QString message, title;
        QStringList names;
        bool fourthFaceDown = false;
        QTimer timer;
        timer.setInterval(10);
        // A plain timer is used because two modals follow one another, and each needs its own
        // answer from the same poll.
        connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Picked() == -1 means no card has been chosen yet, so clicks are sent only until the
            // first pick registers.
            if (auto* window = qobject_cast<OyaKime*>(modal); window && window->Picked() == -1) {
                QTest::mouseClick(window->Fuda[2], Qt::LeftButton);
                QTest::mouseClick(window->Fuda[1], Qt::LeftButton);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                title = box->windowTitle();
                OyaKime* window = table.OyaKimeWindow();
                // Names and card images are read while the box is still up, before Ok closes it.
                for (QLabel* name : window->Player) names << name->text();
                fourthFaceDown =
                    test::AllOf(window->Fuda[1]->Image(), QRect(0, 0, 60, 80), qRgb(0, 0, 0));
                timer.stop();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start();
        OyaKimeStart(game, table, random);

        QCOMPARE(message, QStringLiteral("助三郎が親です"));
        QCOMPARE(title, QStringLiteral("親"));
        // Card 0 went to player 1, card 2 to the human, card 3 to player 2, and card 1 is left
        // unnamed.
        QCOMPARE(names, (QStringList{"助三郎", "", "あなた", "格之進"}));
        QVERIFY(fourthFaceDown);
        QCOMPARE(game.OyaPlayer, std::int16_t{1});
        // Once OyaKimeStart returns, the table holds no OyaKime window.
        QVERIFY(table.OyaKimeWindow() == nullptr);
        QVERIFY(random.Empty());
    }
};

QTEST_MAIN(OyaKimeTest)
#include "oya_kime_test.moc"
