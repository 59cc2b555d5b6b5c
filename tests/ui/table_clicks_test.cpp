#include <QtTest>
#include <numeric>

#include "com/card_priority.h"
#include "core/month_start.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "support/fake_table.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "support/steady_random.h"

using namespace hana;

namespace {

// A double click as the window system delivers it: press, release, then a second press
// reported as the double click, and its release.
void PersonDoubleClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

// The human takes the lower of two field cards whenever asked.
class ChoosingTable final : public test::FakeTable {
  public:
    using FakeTable::FakeTable;
    int BafudaChoiceWait(int s1, int) override { return s1; }
};

// A dealt month on a real window, the rules recorded by the fake table behind it. No
// dekiyaku can be newly made, so turns never stop for a question.
struct ClickTable {
    Game game;
    ChoosingTable table{game};
    hana::test::SteadyRandom random{99};
    MemorySettings settings;
    NoRecords records;
    GameController controller{game, table, settings, records, &random};
    Form1 form;

    explicit ClickTable(bool oneClick) {
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        CardPriorityMake(game);
        game.OneClickPlay = oneClick;
        game.OyaPlayer = 0;
        game.TukiNo = 1;
        Deck deck{};
        std::iota(deck.begin(), deck.end(), FudaCode{0});
        MonthStart(game, table, random, settings, controller.ports().steps, deck, true);
        for (PlayerRecord& rec : game.Players) rec.DekiyakuFlag.fill(true);
        game.GameState = kStatePlaying;
        controller.Connect(form);
        form.set_Form1(game);
    }
};

}  // namespace

class TableClicksTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void doubleClickPlaysWithoutOneClickPlay() {
        ClickTable t(false);
        QTest::mouseClick(t.form.myTefudas[2], Qt::LeftButton);
        QCOMPARE(t.game.YamaCount, std::int16_t{21});
        PersonDoubleClick(t.form.myTefudas[2]);
        QCOMPARE(t.game.YamaCount, std::int16_t{18});
        QCOMPARE(t.game.Players[0].Tefuda[2], kNoFuda);
        QCOMPARE(t.game.GameState, std::int16_t{kStatePlaying});
    }

    // The click that opens a double click plays; the rest of it plays nothing more.
    void oneClickPlayPlaysOnceForADoubleClick() {
        ClickTable t(true);
        PersonDoubleClick(t.form.myTefudas[4]);
        QCOMPARE(t.game.YamaCount, std::int16_t{18});
        QCOMPARE(t.game.Players[0].Tefuda[4], kNoFuda);
    }

    void emptySlotOrAnotherStateIgnoresClicks() {
        ClickTable t(true);
        t.game.Players[0].Tefuda[1] = kNoFuda;
        QTest::mouseClick(t.form.myTefudas[1], Qt::LeftButton);
        QCOMPARE(t.game.YamaCount, std::int16_t{21});
        for (std::int16_t state : {kStateTurnCycle, kStateChooseField, kStateNoGame}) {
            t.game.GameState = state;
            QTest::mouseClick(t.form.myTefudas[3], Qt::LeftButton);
            QCOMPARE(t.game.YamaCount, std::int16_t{21});
        }
        QVERIFY(t.game.Players[0].Tefuda[3] != kNoFuda);
    }

    // A field click counts only while a choice is asked for.
    void fieldClickIsStoredOnlyInTheChoiceState() {
        ClickTable t(true);
        t.game.ChosenBafuda = -1;
        QTest::mouseClick(t.form.Bafuda[4], Qt::LeftButton);
        QCOMPARE(t.game.ChosenBafuda, std::int16_t{-1});
        t.game.GameState = kStateChooseField;
        QTest::mouseClick(t.form.Bafuda[4], Qt::LeftButton);
        QCOMPARE(t.game.ChosenBafuda, std::int16_t{4});
    }
};

QTEST_MAIN(TableClicksTest)
#include "table_clicks_test.moc"
