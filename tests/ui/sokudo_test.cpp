/*
 * Drives the display-speed dialog that set_Sokudo opens and checks what it leaves in the Game and
 * in the settings store. test::AnswerModal answers the dialog from inside while it is modal. The
 * scroll bar shows DisplayWait times one hundred, and its label follows each value the program
 * sets. Only Command1 copies the bar back, so 120 becomes 1.2, and writes it once. The second test
 * drags the thumb with synthetic mouse events: the label changes only when the thumb is let go,
 * while a click in the trough updates it at once.
 */
#include "ui/sokudo.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "modal.h"
#include "ui/fonts.h"

using namespace hana;

namespace {

// Remembers the speeds written, as the settings file would receive them.
class WrittenSpeeds : public SettingsStore {
  public:
    // OptionWrite does nothing, so only speed writes are counted; each DisplayWaitWrite appends
    // DisplayWait as it stands at the call, which shows both how many writes happened and what
    // each one saw.
    void OptionWrite(const Game&) override {}
    void DisplayWaitWrite(const Game& game) override { written.push_back(game.DisplayWait); }
    std::vector<double> written;
};

}  // namespace

class SokudoTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    // Every row moves the bar to 120 before pressing its button. Command1 therefore ends at 1.2
    // with one write, and Command2 keeps the starting speed with no write.
    void buttons_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shownAtOpen");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("written");
        QTest::newRow("O,K. takes the bar") << 0.5 << "Command1" << 50 << 1.2 << true;
        QTest::newRow("キャンセル keeps the speed") << 0.5 << "Command2" << 50 << 0.5 << false;
        // 0.29 x 100 is 28.999...: the bar shows the nearest whole number.
        QTest::newRow("rounded at open") << 0.29 << "Command2" << 29 << 0.29 << false;
    }

    void buttons() {
        QFETCH(double, start);
        QFETCH(QString, button);
        QFETCH(int, shownAtOpen);
        QFETCH(double, after);
        QFETCH(bool, written);
        Game game;
        game.DisplayWait = start;
        WrittenSpeeds settings;
        int atOpen = -1;
        QString labelAtOpen, labelAfterMove, title;
        QSize client;
        std::vector<int> range;
        // The callback is registered before set_Sokudo opens the dialog and runs while the dialog
        // is modal, so every read of the bar and label has to happen here, before the button click
        // closes it.
        test::AnswerModal([&](QWidget* modal) {
            title = modal->windowTitle();
            client = modal->size();
            auto* bar = modal->findChild<QScrollBar*>("HScroll1");
            auto* label = modal->findChild<QLabel*>("Label3");
            atOpen = bar->value();
            labelAtOpen = label->text();
            range = {bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep()};
            // A value set by the program updates the label at once (labelAfterMove is 120), unlike
            // a drag.
            bar->setValue(120);
            labelAfterMove = label->text();
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        // set_Sokudo returns only after the scripted click has closed the dialog, so all the
        // captured values are filled in before the checks below.
        set_Sokudo(game, settings, nullptr);

        QCOMPARE(title, QStringLiteral("表示速度の設定"));
        QCOMPARE(client, QSize(260, 130));
        // A range of 0 to 300 with step 1 means speeds from 0 to 3.0 in hundredths; the page step
        // of 10 moves 0.1.
        QCOMPARE(range, (std::vector<int>{0, 300, 1, 10}));
        QCOMPARE(atOpen, shownAtOpen);
        QCOMPARE(labelAtOpen, QString::number(shownAtOpen));
        QCOMPARE(labelAfterMove, QStringLiteral("120"));
        QCOMPARE(game.DisplayWait, after);
        QCOMPARE(settings.written, written ? std::vector<double>{after} : std::vector<double>{});
    }

    // Dragging the thumb leaves the label alone until the thumb is let go; a click in the
    // trough shows its step at once.
    void labelWaitsForTheThumbsRelease() {
        Game game;
        game.DisplayWait = 0.5;
        WrittenSpeeds settings;
        int duringDrag = -1, afterRelease = -1, afterPage = -1;
        QString labelDuringDrag, labelAfterRelease, labelAfterPage;
        test::AnswerModal([&](QWidget* modal) {
            auto* bar = modal->findChild<QScrollBar*>("HScroll1");
            auto* label = modal->findChild<QLabel*>("Label3");
            // The option is filled by hand so that subControlRect gives the thumb's rectangle at
            // the bar's value of 50, the same geometry the style draws.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            const QPoint thumb =
                bar->style()
                    ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                    .center();
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            QTest::mouseMove(bar, thumb + QPoint(40, 0));
            duringDrag = bar->value();
            labelDuringDrag = label->text();
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(40, 0));
            afterRelease = bar->value();
            labelAfterRelease = label->text();
            // The click is 25 pixels inside the right end, on the thumb's row, so it falls in the
            // trough to the right of the thumb and pages up by 10.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 25, thumb.y()));
            afterPage = bar->value();
            labelAfterPage = label->text();
            QTest::mouseClick(modal->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        });
        set_Sokudo(game, settings, nullptr);

        QVERIFY2(duringDrag > 50, qPrintable(QString::number(duringDrag)));
        QCOMPARE(labelDuringDrag, QStringLiteral("50"));
        QCOMPARE(afterRelease, duringDrag);
        QCOMPARE(labelAfterRelease, QString::number(afterRelease));
        QCOMPARE(afterPage, afterRelease + 10);
        QCOMPARE(labelAfterPage, QString::number(afterPage));
    }
};

QTEST_MAIN(SokudoTest)
#include "sokudo_test.moc"
