/*
 * Drives the teyaku window through the game flow. TeyakuStart opens a TeyakuKoukai modal on a
 * QtTable over a real Form1, and the test::AnswerModal callback inspects that modal and dismisses
 * it. The test deals fixed hands and checks the window's labels, layout and red negative figures,
 * along with the face-up cards behind it, then presses Help and OK. After that it runs
 * TeyakuFukikesi with the table disabled, answers its message box, and checks that the window was
 * shown without buttons and then released. Scores and the progress line are checked after each
 * step.
 */
#include "ui/teyaku_koukai.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/kan_text.h"
#include "modal.h"
#include "pixels.h"
#include "support/month_game.h"
#include "teyaku/teyaku_settle.h"
#include "ui/card_sheet.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/help_call.h"
#include "ui/qt_table.h"

using namespace hana;
using test::AllOf;
using test::Rgb32;

namespace {

// Some of the label's text is drawn in red.
bool RedInk(QLabel* label) {
    // Grabs the label as rendered, so the check sees the ink that is actually drawn. A pixel
    // counts as red only with red above 200 and both green and blue below 80.
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) return true;
        }
    }
    return false;
}

// A card counts as face down only when its whole 57 by 76 image is black.
bool FaceDown(FudaBox* box) {
    return AllOf(box->Image(), QRect(0, 0, 57, 76), Rgb32(kBlack));
}

// A big field: the human holds 光一 (card 40 in slot 0), 助三郎 a 三本 of January in slots
// 0..2, 格之進 nothing.
Game DealtGame() {
    // Starts from the state test::AfterMonthReset builds and overwrites only the names, the rate
    // and the three hands.
    Game game = test::AfterMonthReset();
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.BaRate = 2;
    game.Players[0].Tefuda = {40, 2, 6, 10, 14, 18, 22};
    game.Players[1].Tefuda = {0, 1, 3, 5, 9, 15, 19};
    game.Players[2].Tefuda = {4, 12, 7, 11, 23, 30, 34};
    return game;
}

// The open window: its table, and the teyaku cards face up on the table behind it.
void CheckOpenWindow(TeyakuKoukai* window, const Form1& form) {
    QCOMPARE(window->windowTitle(), QStringLiteral("手役"));
    QCOMPARE(window->size(), QSize(450, 240));
    QCOMPARE(window->Label1[1]->text(), QStringLiteral("助三郎"));
    QCOMPARE(window->Cells[0]->text(), QStringLiteral("光一"));
    QCOMPARE(window->Cells[1]->text(), QStringLiteral("8貫×2"));
    QCOMPARE(window->Cells[2]->text(), QStringLiteral("-4貫×2"));
    QVERIFY(RedInk(window->Cells[2]));
    QVERIFY(!RedInk(window->Cells[1]));
    QCOMPARE(window->Cells[4]->text(), QStringLiteral("三本"));
    QCOMPARE(window->Cells[8]->text(), QStringLiteral("-"));
    // Pins the exact placement of one grid cell, so any layout change shows up here.
    QCOMPARE(window->Cells[5]->geometry(), QRect(119, 51, 100, 22));
    // Per-player totals are compared as text, and only the negative total must be drawn in red.
    QCOMPARE(window->TeyakuScore[0]->text(), QStringLiteral("12貫"));
    QCOMPARE(window->TeyakuScore[1]->text(), QStringLiteral("0貫"));
    QCOMPARE(window->TeyakuScore[2]->text(), QStringLiteral("-12貫"));
    QVERIFY(RedInk(window->TeyakuScore[2]));

    // The cards behind the teyaku are face up, the human's framed in green.
    for (int s = 0; s < 3; ++s) QVERIFY(!FaceDown(form.com1Tefudas[s]));
    QVERIFY(FaceDown(form.com1Tefudas[3]));
    for (FudaBox* box : form.com2Tefudas) QVERIFY(FaceDown(box));
    // At pixel (3,3), slot 1 is green, while slot 0 matches the card sheet's own pixel for card
    // 40.
    QCOMPARE(form.myTefudas[1]->Image().pixel(3, 3), Rgb32(kGreen));
    QCOMPARE(form.myTefudas[0]->Image().pixel(3, 3),
             CardSheet::Image(1).pixel(CardSheet::FudaRect(40, 1).topLeft() + QPoint(3, 3)));
}

}  // namespace

class TeyakuKoukaiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void showsTheTableAndOkTurnsTheHandsDown() {
        Game game = DealtGame();
        Form1 form;
        QtTable table(game, form);
        form.set_Form1(game);
        table.TefudaDraw();
        int helpTopic = -1;
        // The handler records the topic the Help button requests instead of opening help.
        SetHelpHandler([&](int context) { helpTopic = context; });

        bool answered = false;
        // The callback receives each modal the code opens. Any modal that is not a TeyakuKoukai is
        // closed, so only the teyaku window is examined.
        test::AnswerModal([&](QWidget* modal) {
            auto* window = qobject_cast<TeyakuKoukai*>(modal);
            if (window == nullptr) {
                modal->close();
                return;
            }
            answered = true;
            CheckOpenWindow(window, form);
            QTest::mouseClick(window->HelpButton, Qt::LeftButton);
            QTest::mouseClick(window->OkButton, Qt::LeftButton);
        });
        // The callback runs while TeyakuStart shows the window, so answered and helpTopic are
        // already set when it returns.
        TeyakuStart(game, table);
        SetHelpHandler(nullptr);
        QVERIFY(answered);
        QCOMPARE(helpTopic, kHelpTeyaku);

        // OK hides the window rather than releasing it: the table still holds it, but it is no
        // longer visible.
        QVERIFY(table.TeyakuKoukaiWindow() != nullptr);
        QVERIFY(!table.TeyakuKoukaiWindow()->isVisible());
        for (FudaBox* box : form.com1Tefudas) QVERIFY(FaceDown(box));
        // After OK, slot 1 shows card 2's own face at pixel (3,3) instead of green.
        QCOMPARE(form.myTefudas[1]->Image().pixel(3, 3),
                 CardSheet::Image(1).pixel(CardSheet::FudaRect(2, 1).topLeft() + QPoint(3, 3)));
        QCOMPARE(form.ProgressResult->text(), QString::fromStdString(ScoreLine(game)));
        QCOMPARE(game.Players[0].Score, 144);

        // The blow-out shows the table without buttons under its message, then unloads it.
        // The window stays usable while the table is disabled, as it is during the
        // computer players' turns and the next month's start.
        table.SetMainWindowEnabled(false);
        // Reset so this flag proves that the message box itself was answered.
        answered = false;
        QString title, text;
        bool shownBare = false;
        test::AnswerModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                modal->close();
                return;
            }
            answered = true;
            title = box->windowTitle();
            text = box->text();
            const TeyakuKoukai* window = table.TeyakuKoukaiWindow();
            // Read inside the callback because once the box closes, the table unloads the window
            // and these states are gone.
            shownBare = box->isEnabled() && window != nullptr && window->isEnabled() &&
                        window->isVisible() && !window->OkButton->isVisible() &&
                        !window->HelpButton->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        // This call takes the human's score from 144 to 0 and leaves the table with no teyaku
        // window.
        TeyakuFukikesi(game, table);
        QVERIFY(answered);
        QCOMPARE(title, QStringLiteral("手役の吹き消し"));
        QVERIFY(text.startsWith(QStringLiteral("特殊な出来役")));
        QVERIFY(shownBare);
        QVERIFY(table.TeyakuKoukaiWindow() == nullptr);
        QCOMPARE(game.Players[0].Score, 0);
        QCOMPARE(form.ProgressResult->text(), QString::fromStdString(ScoreLine(game)));
    }
};

QTEST_MAIN(TeyakuKoukaiTest)
#include "teyaku_koukai_test.moc"
