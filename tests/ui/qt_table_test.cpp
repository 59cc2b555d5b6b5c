/*
 * Checks that QtTable draws the game's cards, frames and labels into a Form1's boxes and widgets.
 * Each test builds a game with test::AfterMonthReset, a Form1 and a QtTable bound to both, changes
 * the game's card arrays, calls one drawing method, then reads the box images pixel by pixel with
 * the pixels.h helpers and Card. Card is a 60 x 80 copy of one card from the scale-1 sheet. Layout
 * figures are asserted directly as rectangles, such as the 70 x 95 field slot, the 57 x 76
 * computer-hand box and the 495 x 198 capture box, so moving any of them means moving the expected
 * numbers here.
 */
#include "ui/qt_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <numeric>

#include "core/game.h"
#include "modal.h"
#include "pixels.h"
#include "support/month_game.h"
#include "ui/ba_hyouzi.h"
#include "ui/card_sheet.h"
#include "ui/fonts.h"
#include "ui/form1.h"

using namespace hana;
using test::AllOf;
using test::Rgb32;

namespace {

// Cuts one card face out of the scale-1 sheet; every face comparison below takes this as the
// expected image, so a change to the sheet or to FudaRect moves the expectations with it.
QImage Card(int code) {
    return CardSheet::Image(1).copy(CardSheet::FudaRect(code, 1));
}

// How far a pixel lies inside `rect`: 0 on its border, -1 outside.
int Depth(const QRect& rect, int x, int y) {
    // Qt's right() and bottom() are the last pixels inside the rect, so for a 60 x 80 rect at the
    // origin pixel (59, 40) has depth 0 and (2, 40) has min(2, 57, 40, 39) = 2.
    if (!rect.contains(x, y)) return -1;
    return std::min({x - rect.left(), rect.right() - x, y - rect.top(), rect.bottom() - y});
}

}  // namespace

class QtTableTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        // The scale-2 sheet must be exactly twice the scale-1 sheet in both directions.
        QCOMPARE(CardSheet::Image(1).size(), QSize(720, 320));
        QCOMPARE(CardSheet::Image(2).size(), QSize(1440, 640));
    }

    void bafudaDraw() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Only slots 0 and 13 are set by hand; BafudaDraw reads BafudaCode and paints the slots
        // from it.
        game.BafudaCode[0] = 5;
        game.BafudaCode[13] = 47;
        table.BafudaDraw();

        const QImage& slot0 = form.Bafuda[0]->Image();
        // A field slot is 70 x 95: the card fills its top-left 60 x 80, and the next two checks
        // require the 10-pixel column and the 15-pixel band left over to stay table colour.
        QCOMPARE(slot0.size(), QSize(70, 95));
        QCOMPARE(slot0.copy(0, 0, 60, 80), Card(5));
        QVERIFY(AllOf(slot0, QRect(60, 0, 10, 95), Rgb32(TableColor)));
        QVERIFY(AllOf(slot0, QRect(0, 80, 70, 15), Rgb32(TableColor)));
        QCOMPARE(form.Bafuda[13]->Image().copy(0, 0, 60, 80), Card(47));
        // Slot 1 is not set here, so this expects AfterMonthReset to leave it empty.
        QVERIFY(AllOf(form.Bafuda[1]->Image(), QRect(0, 0, 70, 95), Rgb32(TableColor)));

        // A card that has left its slot is gone after the next drawing.
        game.BafudaCode[0] = kNoFuda;
        table.BafudaDraw();
        QVERIFY(AllOf(form.Bafuda[0]->Image(), QRect(0, 0, 70, 95), Rgb32(TableColor)));
    }

    void tefudaDraw() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Seven hand places with the last one empty; whole images are compared below, so a human
        // hand box is exactly one 60 x 80 card.
        game.Players[0].Tefuda = {0, 9, 18, 27, 36, 45, kNoFuda};
        table.TefudaDraw();
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(form.myTefudas[s]->Image(), Card(game.Players[0].Tefuda[s]));
        }
        // The empty place is cleared to table colour rather than keeping whatever was drawn there
        // before.
        QVERIFY(AllOf(form.myTefudas[6]->Image(), QRect(0, 0, 60, 80), Rgb32(TableColor)));
        // The computer hands stay face down.
        QVERIFY(AllOf(form.com1Tefudas[0]->Image(), QRect(0, 0, 57, 76), Rgb32(kBlack)));
    }

    // limit + 1 rings on the card's own edge, and nothing else touched.
    void fudaFrame_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("limit");
        QTest::newRow("field card, limit 2") << -1 << 2;
        QTest::newRow("hand card, limit 3") << 0 << 3;
    }

    void fudaFrame() {
        QFETCH(int, player);
        QFETCH(int, limit);
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Card 30 goes into both places so that either data row frames a real card.
        game.BafudaCode[2] = 30;
        game.Players[0].Tefuda[0] = 30;
        table.BafudaDraw();
        table.TefudaDraw();
        const CardBox box = player < 0 ? CardBox::Bafuda(2) : CardBox::Tefuda(0, 0);
        // The image taken before framing is the reference for every pixel the frame must leave
        // alone.
        const QImage before = form.Box(box)->Image();
        table.FudaFrame(box, PlayerColor(1), limit);
        const QImage& after = form.Box(box)->Image();
        const QRect card(0, 0, 60, 80);
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const int depth = Depth(card, x, y);
                // With limit 2, depths 0, 1 and 2 must turn PlayerColor(1), while pixel (3, 40) at
                // depth 3 keeps its card colour; the field slot's margin beyond 60 x 80 has depth
                // -1 and must also stay as it was.
                const QRgb want =
                    depth >= 0 && depth <= limit ? Rgb32(PlayerColor(1)) : before.pixel(x, y);
                // Stops at the first wrong pixel and names its coordinates, instead of reporting
                // every mismatch.
                if (after.pixel(x, y) != want)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Each kind's row: where its first and its k-th card lie, by the area they cover.
    void torifudaRows_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("area");
        // Each area spans step * (count - 1) + 57 from the row's left edge, with steps of 30 for
        // lights and animals, 40 for ribbons and 24 for chaff, so five lights give 30 * 4 + 57 =
        // 177.
        QTest::newRow("one light") << 0 << 1 << QRect(0, 0, 57, 76);
        QTest::newRow("five lights") << 0 << 5 << QRect(0, 0, 120 + 57, 76);
        QTest::newRow("one animal") << 1 << 1 << QRect(190, 0, 57, 76);
        QTest::newRow("nine animals") << 1 << 9 << QRect(190, 0, 240 + 57, 76);
        QTest::newRow("three ribbons") << 2 << 3 << QRect(0, 61, 80 + 57, 76);
        QTest::newRow("ten ribbons") << 2 << 10 << QRect(0, 61, 360 + 57, 76);
        QTest::newRow("one chaff") << 3 << 1 << QRect(0, 122, 57, 76);
        // Nineteen chaff end at 24 * 18 + 57 = 489, inside the 495-pixel width; twenty would end
        // at 513, so their painted area is cut off at 495.
        QTest::newRow("nineteen chaff") << 3 << 19 << QRect(0, 122, 24 * 18 + 57, 76);
        QTest::newRow("twenty chaff, cut") << 3 << 20 << QRect(0, 122, 495, 76);
    }

    void torifudaRows() {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QRect, area);
        // Cards of each kind, in code order: lights, animals, ribbons, chaff.
        std::vector<FudaCode> ofKind[4];
        // Kinds are told apart by FudaPoint alone, 20 for lights, 10 animals, 5 ribbons and 1
        // chaff, and each card goes into the list whose points it has.
        const int points[4] = {20, 10, 5, 1};
        for (int c = 0; c < kDeckSize; ++c) {
            for (int k = 0; k < 4; ++k) {
                if (FudaPoint(c) == points[k]) ofKind[k].push_back(static_cast<FudaCode>(c));
            }
        }
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Only the chosen row of player 2's captures is filled, and only in its first count
        // places, so the exact expected area requires the other rows to paint nothing.
        PlayerRecord& rec = game.Players[2];
        FudaCode* rows[4] = {rec.ToriHikari.data(), rec.ToriTane.data(), rec.ToriTan.data(),
                             rec.ToriKasu.data()};
        for (int i = 0; i < count; ++i) rows[kind][i] = ofKind[kind][i];
        table.TorifudaDraw(2);
        const QImage& image = form.ToriFudas[2]->Image();
        // The capture box is 495 x 198 whatever the count.
        QCOMPARE(image.size(), QSize(495, 198));
        // PaintedArea looks at every pixel that differs from table colour, so this also fails if
        // anything is painted outside the expected run.
        QCOMPARE(test::PaintedArea(image, Rgb32(TableColor)), area);

        // The last card lies on top of the others, stretched to 57 x 76.
        const int steps[4] = {30, 30, 40, 24};
        const QPoint lefts[4] = {{0, 0}, {190, 0}, {0, 61}, {0, 122}};
        // For twenty chaff the last card starts at 24 * 19 = 456, and intersecting with the image
        // leaves a strip 39 pixels wide.
        const QRect last(lefts[kind] + QPoint(steps[kind] * (count - 1), 0), QSize(57, 76));
        const QRect visible = last & image.rect();
        // The reference is the same left part of the card, smoothly scaled to 57 x 76.
        const QImage want = Card(ofKind[kind][count - 1])
                                .scaled(57, 76, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .copy(QRect(QPoint(0, 0), visible.size()));
        // Accepts a mean channel difference under 12 instead of demanding equal pixels from the
        // two scalings.
        QVERIFY(test::MeanDifference(image.copy(visible), want) < 12);
    }

    void pile() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        table.BoxClear(CardBox::Yamafuda());
        table.YamafudaBack();
        const QImage& back = form.Yamafuda->Image();
        // The pile box is 65 x 90: the back fills 60 x 80 at its top-left, and the right 5 columns
        // and bottom 10 rows stay table colour.
        QVERIFY(AllOf(back, QRect(0, 0, 60, 80), Rgb32(kBlack)));
        QVERIFY(AllOf(back, QRect(60, 0, 5, 90), Rgb32(TableColor)));
        QVERIFY(AllOf(back, QRect(0, 80, 65, 10), Rgb32(TableColor)));

        // The turned card at (5, 10), over the back, with a three-pixel frame.
        game.DisplayWait = 0;
        table.YamafudaShow(44, PlayerColor(2));
        const QImage& shown = form.Yamafuda->Image();
        const QRect card(5, 10, 60, 80);
        // The corner of the back that the turned card leaves uncovered, above it and to its left,
        // stays black.
        QVERIFY(AllOf(shown, QRect(0, 0, 5, 10), Rgb32(kBlack)));
        // Inside the 3-pixel frame, the 54 x 74 centre must match the card exactly.
        const QImage inner = shown.copy(card.adjusted(3, 3, -3, -3));
        QCOMPARE(inner, Card(44).copy(3, 3, 54, 74));
        // Rings 0 to 2 are each checked by their top row and right column, each ring inset one
        // pixel further than the last.
        for (int i = 0; i < 3; ++i) {
            const QRect ring = card.adjusted(i, i, -i, -i);
            QVERIFY(
                AllOf(shown, QRect(ring.topLeft(), QSize(ring.width(), 1)), Rgb32(PlayerColor(2))));
            QVERIFY(AllOf(shown, QRect(ring.right(), ring.top(), 1, ring.height()),
                          Rgb32(PlayerColor(2))));
        }
    }

    // The arriving card lies at (10, 15) over the field card, which shows above and left.
    void bafudaPut() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Slot 4 shows card 8 first, so BafudaPut has a card to lie over.
        game.BafudaCode[4] = 8;
        table.BafudaDraw();
        // Card 9 placed at (10, 15) reaches 10 + 60 = 70 by 15 + 80 = 95, which is exactly the
        // slot's bottom-right corner.
        table.BafudaPut(9, 4, PlayerColor(0));
        const QImage& image = form.Bafuda[4]->Image();
        QCOMPARE(image.copy(0, 0, 60, 15), Card(8).copy(0, 0, 60, 15));
        // To the right of card 8's top strip, from x 60 to 69, the slot is still table colour.
        QVERIFY(AllOf(image, QRect(60, 0, 10, 15), Rgb32(TableColor)));
        QCOMPARE(image.copy(0, 0, 10, 80), Card(8).copy(0, 0, 10, 80));
        // The arriving card's face shows inside a 3-pixel frame, starting at (13, 18).
        QCOMPARE(image.copy(13, 18, 54, 74), Card(9).copy(3, 3, 54, 74));
        // This is the outermost frame row, across the full card width.
        QVERIFY(AllOf(image, QRect(10, 15, 60, 1), Rgb32(PlayerColor(0))));
        // Row 92 from x 12 to 67 is the bottom of the innermost ring, two pixels above the card's
        // last row at 94.
        QVERIFY(AllOf(image, QRect(12, 92, 56, 1), Rgb32(PlayerColor(0))));
        // This is the outermost right column, x 69, which is also the slot's last column.
        QVERIFY(AllOf(image, QRect(69, 15, 1, 80), Rgb32(PlayerColor(0))));
        QCOMPARE(image.pixel(13, 18), Card(9).pixel(3, 3));
    }

    void computerHands() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        game.Players[1].Tefuda = {1, 2, 3, 4, 5, 6, 7};
        game.Players[2].Tefuda = {10, 11, 12, 13, 14, 15, 16};
        game.Players[1].Tefuda[3] = kNoFuda;
        game.Players[2].Tefuda[6] = kNoFuda;
        // Only the empty computer places turn table colour, place 3 for player 1 and place 6 for
        // player 2; place 2 keeps its black back.
        table.ComTefudaBlank();
        QVERIFY(AllOf(form.com1Tefudas[3]->Image(), QRect(0, 0, 57, 76), Rgb32(TableColor)));
        QVERIFY(AllOf(form.com2Tefudas[6]->Image(), QRect(0, 0, 57, 76), Rgb32(TableColor)));
        QVERIFY(AllOf(form.com1Tefudas[2]->Image(), QRect(0, 0, 57, 76), Rgb32(kBlack)));
        // Clearing brings the face-down background back.
        table.BoxClear(CardBox::Tefuda(1, 3));
        QVERIFY(AllOf(form.com1Tefudas[3]->Image(), QRect(0, 0, 57, 76), Rgb32(kBlack)));
        // BoxFill paints the box with the given colour even though that hand place holds card 10.
        table.BoxFill(CardBox::Tefuda(2, 0), TableColor);
        QVERIFY(AllOf(form.com2Tefudas[0]->Image(), QRect(0, 0, 57, 76), Rgb32(TableColor)));
    }

    void labelsAndControls() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Each setter writes its text into the matching Form1 label, and the checks below compare
        // the exact text.
        table.SetTukiHyouzi("１月");
        table.SetProgressResult("あなた： 2貫 6点");
        table.SetOddslabel(0, "大場二代しばり");
        table.SetOddslabel(1, "×2");
        table.SetSageState(2, "下げ");
        QCOMPARE(form.TukiHyouzi->text(), QStringLiteral("１月"));
        QCOMPARE(form.ProgressResult->text(), QStringLiteral("あなた： 2貫 6点"));
        QCOMPARE(form.Oddslabel[0]->text(), QStringLiteral("大場二代しばり"));
        QCOMPARE(form.Oddslabel[1]->text(), QStringLiteral("×2"));
        QCOMPARE(form.SageState[2]->text(), QStringLiteral("下げ"));

        table.SetSageCanButtonEnabled(true);
        QVERIFY(form.SageCanButton->isEnabled());
        table.SetOyaMarkVisible(1, true);
        // Only mark 1 is shown, and the check after this one requires it to carry a picture.
        QVERIFY(!form.OyaMark[1]->isHidden());
        QVERIFY(form.OyaMark[0]->isHidden());
        QVERIFY(!form.OyaMark[1]->pixmap().isNull());
        table.SetMainWindowEnabled(false);
        QVERIFY(!form.isEnabled());
        table.SetMainWindowEnabled(true);
        table.SetMenusEnabled(false);
        QVERIFY(!form.menus[1]->menuAction()->isEnabled());
    }

    void baHyouzi_data() {
        QTest::addColumn<bool>("tick");
        QTest::newRow("left unticked") << false;
        QTest::newRow("ticked") << true;
    }

    void baHyouzi() {
        QFETCH(bool, tick);
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        form.set_Form1(game);
        QString title, label;
        QSize client;
        bool escapeClosed = true;
        // The answer is registered before BaHyouziShow, because that call returns only after the
        // dialog has closed.
        test::AnswerModal([&](QWidget* modal) {
            title = modal->windowTitle();
            client = modal->size();
            label = modal->findChild<QLabel*>("Label1")->text();
            QTest::keyClick(modal, Qt::Key_Escape);  // only O.K. closes it
            escapeClosed = !modal->isVisible();
            if (tick) modal->findChild<QCheckBox*>("Check1")->setChecked(true);
            modal->findChild<QPushButton*>("Command1")->click();
        });
        // The result is the check box's state when O.K. is pressed, so it is true only in the
        // ticked row.
        QCOMPARE(table.BaHyouziShow("大場二代しばり"), tick);
        QCOMPARE(title, QStringLiteral("場の状態"));
        QCOMPARE(client, QSize(230, 115));
        // The field-state name is shown wrapped in 「」.
        QCOMPARE(label, QStringLiteral("「大場二代しばり」"));
        QVERIFY(!escapeClosed);
    }
};

// QTEST_MAIN builds the application and runs each private slot in order.
QTEST_MAIN(QtTableTest)
#include "qt_table_test.moc"
