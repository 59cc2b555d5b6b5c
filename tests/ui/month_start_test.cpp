#include "core/month_start.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <numeric>

#include "modal.h"
#include "pixels.h"
#include "support/scripted_random.h"
#include "ui/card_sheet.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"

using namespace hana;
using test::AllOf;
using test::Rgb32;

namespace {

class NoSteps final : public MonthSteps {
  public:
    void TeyakuStart(Game&) override {}
    void ComOyaPlay(Game&) override {}
    void TeyakuFukikesi(Game&) override {}
};

class CountingSettings final : public SettingsStore {
  public:
    void OptionWrite(const Game&) override { ++optionWrites; }
    void DisplayWaitWrite(const Game&) override {}
    int optionWrites = 0;
};

QImage Card(int code) {
    return CardSheet::Image(1).copy(CardSheet::FudaRect(code, 1));
}

// A full shuffle that leaves the deck as it is: every swap exchanges a card with itself,
// and the cut is 0.
void ScriptStillShuffle(test::ScriptedRandom& random) {
    for (int i = 0; i < 1000; ++i) random.PushInt(0, kDeckSize);
    random.PushInt(0, kDeckSize);
}

}  // namespace

class MonthStartTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    // The deck in code order deals 0..6 to the human, 21..26 to the field and leaves
    // 27..47 in the pile; the field holds no light.
    void dealtMonthIsDrawn() {
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        Form1 form;
        QtTable table(game, form);
        form.set_Form1(game);
        test::ScriptedRandom random;
        ScriptStillShuffle(random);
        MemorySettings settings;
        NoSteps steps;
        Deck deck{};
        std::iota(deck.begin(), deck.end(), FudaCode{0});
        MonthStart(game, table, random, settings, steps, deck, true);

        for (int s = 0; s < kTefudaSlots; ++s) QCOMPARE(form.myTefudas[s]->Image(), Card(s));
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(form.Bafuda[s]->Image().copy(0, 0, 60, 80), Card(21 + s));
        }
        for (int s = 6; s < kBafudaSlots; ++s) {
            QVERIFY(AllOf(form.Bafuda[s]->Image(), QRect(0, 0, 70, 95), Rgb32(TableColor)));
        }
        QVERIFY(AllOf(form.Yamafuda->Image(), QRect(0, 0, 60, 80), Rgb32(kBlack)));
        QVERIFY(AllOf(form.com2Tefudas[6]->Image(), QRect(0, 0, 57, 76), Rgb32(kBlack)));
        QVERIFY(AllOf(form.ToriFudas[0]->Image(), QRect(0, 0, 495, 198), Rgb32(TableColor)));
        QCOMPARE(form.Oddslabel[0]->text(), QStringLiteral("小場"));
        QVERIFY(form.Oddslabel[1]->text().isEmpty());
    }

    // Four cards of July on the field go to the dealer, player 2, and are drawn among its
    // captured cards; the field state window shows the level and may be turned off.
    void fourOfAMonthAndFieldWindow() {
        Game game;
        game.OyaPlayer = 2;
        game.ShowBaWindow = true;
        game.DisplayWait = 0;
        Form1 form;
        QtTable table(game, form);
        form.set_Form1(game);
        test::ScriptedRandom random;
        ScriptStillShuffle(random);
        CountingSettings settings;
        NoSteps steps;
        Deck deck{};
        std::iota(deck.begin(), deck.end(), FudaCode{0});
        // The field gets 24, 25, 26, 27, 21, 22; 23 goes to the pile.
        std::rotate(deck.begin() + 21, deck.begin() + 24, deck.begin() + 28);
        QString label;
        test::AnswerModal([&](QWidget* modal) {
            label = modal->findChild<QLabel*>("Label1")->text();
            modal->findChild<QCheckBox*>("Check1")->setChecked(true);
            modal->findChild<QPushButton*>("Command1")->click();
        });
        MonthStart(game, table, random, settings, steps, deck, true);

        QCOMPARE(label, QStringLiteral("「小場」"));
        QVERIFY(!game.ShowBaWindow);
        QCOMPARE(settings.optionWrites, 1);
        const QImage& captured = form.ToriFudas[2]->Image();
        QVERIFY(!AllOf(captured, QRect(0, 0, 495, 198), Rgb32(TableColor)));
        QVERIFY(AllOf(form.ToriFudas[0]->Image(), QRect(0, 0, 495, 198), Rgb32(TableColor)));
        for (int s = 0; s < 6; ++s) {
            const bool july = FudaMonth(deck[21 + s]) == 6;
            QCOMPARE(AllOf(form.Bafuda[s]->Image(), QRect(0, 0, 70, 95), Rgb32(TableColor)), july);
        }
    }
};

QTEST_MAIN(MonthStartTest)
#include "month_start_test.moc"
