/*
 * Qt Test cases for the month result window and the sage question boxes. LongMonth builds a sheet
 * of fifteen rows, more than the window's thirteen, with the last row and some totals flagged. The
 * cases show it either through QtTable, which runs it modally and returns the pressed button, or
 * as a bare MonthResult shown directly. DekiyakuCells_N numbers five labels per row, so 65 labels
 * cover thirteen rows and row 14 starts at 70. Checks read positions, texts, colours and bold
 * faces from labels found by objectName.
 */
#include "ui/month_result.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "modal.h"
#include "support/month_game.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/help_call.h"
#include "ui/qt_table.h"

using namespace hana;

namespace {

// A sage beaten in a long month: more rows than the table's thirteen.
MonthResultSheet LongMonth() {
    MonthResultSheet sheet;
    sheet.caption = "7月の結果";
    sheet.playerNames = {"あなた", "助三郎", "格之進"};
    // Fifteen identical rows are pushed first and then only the last is overwritten, so rows 0 to
    // 13 all end in 飛込み.
    for (int n = 0; n < 15; ++n) {
        sheet.rows.push_back(
            {{ResultCell{"2貫×2", false}, ResultCell{"-1貫×2", true}, ResultCell{"-1貫×2", true}},
             "飛込み"});
    }
    // Cells flagged true are the ones the checks expect in red, as for row 14's first cell and
    // Score_1.
    sheet.rows.back() = {{ResultCell{"-7貫 0点×2", true}, ResultCell{"3貫 6点×2", false},
                          ResultCell{"3貫 6点×2", false}},
                         "下げ叩き"};
    sheet.torifudaScore = {ResultCell{"-"}, ResultCell{"-"}, ResultCell{"-"}};
    sheet.score = {ResultCell{"-7貫 0点", true}, ResultCell{"-3貫 -6点", true},
                   ResultCell{"10貫 6点", false}};
    sheet.progressScore = {ResultCell{"1貫 0点", false}, ResultCell{"-2貫 0点", true},
                           ResultCell{"1貫 0点", false}};
    sheet.endFlag = MonthEndFlag::DekiyakuEnd;
    return sheet;
}

QLabel* Label(QWidget* window, const QString& name) {
    auto* label = window->findChild<QLabel*>(name);
    // qFatal aborts the whole run, so a missing label stops at once instead of being dereferenced
    // as null.
    if (label == nullptr) qFatal("no label %s", qPrintable(name));
    return label;
}

QColor TextColour(QLabel* label) {
    // The WindowText palette role is the one the window sets to red or black.
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

class MonthResultTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void longMonthShowsEveryRowAndGrowsDownwards() {
        // The game only backs QtTable; the sheet shown comes from LongMonth.
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        int helpTopic = -1;
        // The handler records the topic the window's help button asks for, which is checked after
        // the modal returns.
        SetHelpHandler([&](int topic) { helpTopic = topic; });

        QString caption;
        QSize client;
        bool escapeClosed = true;
        test::AnswerModal([&](QWidget* w) {
            // Closed however the checks go, so that a failure cannot leave it open.
            auto close = qScopeGuard([w] { w->findChild<QPushButton*>("Command1")->click(); });
            caption = w->windowTitle();
            client = w->size();
            // The fifteenth row sits below the thirteen, the totals below it.
            QLabel* last = Label(w, "DekiyakuCells_70");
            // Row 14 lies 21 pixels per row below the first row at 70: 70 + 21 × 14 = 364, the
            // same y as DekiyakuCells_73.
            QCOMPARE(last->geometry(), QRect(78, 70 + 21 * 14, 107, 22));
            QCOMPARE(last->text(), QStringLiteral("-7貫 0点×2"));
            QCOMPARE(TextColour(last), QColor(255, 0, 0));
            QCOMPARE(Label(w, "DekiyakuCells_71")->text(), QStringLiteral("3貫 6点×2"));
            QCOMPARE(TextColour(Label(w, "DekiyakuCells_71")), QColor(Qt::black));
            QCOMPARE(Label(w, "DekiyakuCells_73")->text(), QStringLiteral("下げ叩き"));
            QCOMPARE(Label(w, "DekiyakuCells_73")->geometry(), QRect(396, 364, 77, 22));
            // The fifth label of each row exists but has zero width.
            QCOMPARE(Label(w, "DekiyakuCells_74")->width(), 0);
            QCOMPARE(Label(w, "DekiyakuCells_3")->text(), QStringLiteral("飛込み"));
            // The totals row lands at y 402, 38 below the last row, so it moves down with the
            // extra rows.
            QCOMPARE(Label(w, "Score_2")->geometry(), QRect(290, 402, 107, 22));
            QCOMPARE(Label(w, "Score_1")->text(), QStringLiteral("-3貫 -6点"));
            QCOMPARE(TextColour(Label(w, "Score_1")), QColor(255, 0, 0));
            QCOMPARE(TextColour(Label(w, "ProgressScore_0")), QColor(Qt::black));
            QVERIFY(Label(w, "Score_0")->font().bold());
            QVERIFY(!Label(w, "ProgressScore_0")->font().bold());
            QCOMPARE(Label(w, "TorifudaScore_1")->text(), QStringLiteral("-"));
            QCOMPARE(Label(w, "Label1_1")->text(), QStringLiteral("助三郎"));
            // EndFlag holds the flag's enumerator name as text, but the label is hidden.
            QVERIFY(!Label(w, "EndFlag")->isVisible());
            QCOMPARE(Label(w, "EndFlag")->text(), QStringLiteral("DekiyakuEnd"));

            auto* next = w->findChild<QPushButton*>("Command1");
            QVERIFY(next->isVisible());
            QCOMPARE(next->text(), QStringLiteral("次の月"));
            QCOMPARE(next->geometry(), QRect(410, 443, 75, 30));
            QVERIFY(!w->findChild<QPushButton*>("Command2")->isVisible());
            w->findChild<QPushButton*>("HelpButton")->click();
            // Escape must not close the window. It stays open until the scope guard clicks
            // Command1.
            QTest::keyClick(w, Qt::Key_Escape);  // no close box
            escapeClosed = !w->isVisible();
        });
        // MonthResultShow blocks until the answer closes the window through Command1, and it
        // returns NextMonth for that button.
        QCOMPARE(table.MonthResultShow(LongMonth()), MonthResultButton::NextMonth);
        QCOMPARE(caption, QStringLiteral("7月の結果"));
        // The window grows by 42 from its base height of 445, two extra rows of 21 pixels each.
        QCOMPARE(client, QSize(495, 445 + 42));
        QVERIFY(!escapeClosed);
        QCOMPARE(helpTopic, kHelpMonthResult);
        // This class has no cleanup slot, so the case clears the handler itself before helpTopic
        // goes out of scope.
        SetHelpHandler(nullptr);
    }

    void lastMonthWithoutRowsOffersTheGameEnd() {
        // LongMonth is reused with its rows cleared, so every one of the thirteen rows shown is
        // empty.
        MonthResultSheet sheet = LongMonth();
        sheet.caption = "12月の結果";
        sheet.rows.clear();
        sheet.torifudaScore = {ResultCell{" 12点"}, ResultCell{" 2点"}, ResultCell{"-14点", true}};
        sheet.endFlag = MonthEndFlag::NoDekiyakuEnd;
        sheet.lastMonth = true;
        MonthResult window(sheet);
        window.show();
        QCOMPARE(window.size(), QSize(495, 445));
        // With no rows the count stays at thirteen, and each of their 65 cells shows "-" in black.
        QCOMPARE(window.RowCount(), 13);
        for (int k = 0; k < 65; ++k) {
            QCOMPARE(window.DekiyakuCells[k]->text(), QStringLiteral("-"));
            QCOMPARE(TextColour(window.DekiyakuCells[k]), QColor(Qt::black));
        }
        QCOMPARE(window.TorifudaScore[2]->text(), QStringLiteral("-14点"));
        QCOMPARE(TextColour(window.TorifudaScore[2]), QColor(255, 0, 0));
        QCOMPARE(window.EndFlag->text(), QStringLiteral("NoDekiyakuEnd"));
        // On the last month Command1 is hidden and Command2 offers the game end instead.
        QVERIFY(!window.Command1->isVisible());
        QVERIFY(window.Command2->isVisible());
        QCOMPARE(window.Command2->text(), QStringLiteral("ゲーム終了"));
        QCOMPARE(window.Command2->geometry(), QRect(400, 401, 93, 30));
        window.Command2->click();
        QCOMPARE(window.Pressed(), MonthResultButton::GameEnd);
        // Clicking Command2 both records GameEnd and accepts the dialog.
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void sageBoxes() {
        Game game = test::AfterMonthReset();
        Form1 form;
        QtTable table(game, form);
        // Both answers run in turn: SageAsk returns true for Yes and false for No.
        for (bool yes : {true, false}) {
            QString title, text;
            test::AnswerModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box != nullptr);
                title = box->windowTitle();
                text = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QCOMPARE(table.SageAsk("「赤短」ができました。\n下げますか？"), yes);
            QCOMPARE(title, QStringLiteral("出来役達成"));
            QCOMPARE(text, QStringLiteral("「赤短」ができました。\n下げますか？"));
        }
        QString title;
        // The answer presses the box's Ok button so that SageNotice can return.
        test::AnswerModal([&](QWidget* w) {
            title = w->windowTitle();
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
        });
        table.SageNotice("助三郎が「青短」を下げました");
        QCOMPARE(title, QStringLiteral("下げ"));
    }
};

QTEST_MAIN(MonthResultTest)
#include "month_result_test.moc"
