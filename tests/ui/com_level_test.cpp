#include <QtTest>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <random>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "play/my_fuda_play.h"
#include "search/level_decider.h"
#include "search/search.h"
#include "core/invariants.h"
#include "ui/box_answerer.h"
#include "ui/modal.h"
#include "ui/game_controller.h"
#include "store/config_file.h"
#include "support/month_game.h"
#include "support/temp_folder.h"
#include "ui/com_level_control.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"

using namespace hana;

namespace {

// A month dealt from a fixed shuffle, waiting for the human's card, on a shown window.
struct LevelTable {
    test::TempFolder folder;
    Game game = test::AfterMonthReset();
    Form1 form;
    QtTable table{game, form};

    explicit LevelTable(const ConfigRecord& config) {
        game.AppPath = folder.path();
        if (!ConfigWrite(game.AppPath, config).ok()) qFatal("config not written");
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        CardPriorityMake(game);
        game.TukiNo = 2;
        game.BaRate = 1;
        game.PrevBaRate = 1;
        test::DealShuffled(game, 8);
        game.GameState = kStatePlaying;
        form.set_Form1(game);
        table.TefudaDraw();
        table.BafudaDraw();
    }
};

}  // namespace

class ComLevelTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    // The menu starts on the stored level with one check mark; a choice moves the mark,
    // takes effect at once and is written without touching the file's other settings.
    void levelMenuFollowsAndKeepsTheSettingsFile() {
        LevelTable t(ConfigRecord{ComLevel::Easy, false, 150});
        ComLevelControl control(t.form, t.table, t.game);
        QCOMPARE(control.Level(), ComLevel::Easy);
        QVERIFY(control.levelItems[0]->isChecked());
        QVERIFY(!control.levelItems[1]->isChecked() && !control.levelItems[2]->isChecked());
        QCOMPARE(control.levelItems[2]->text(), QStringLiteral("強い(&S)"));

        control.levelItems[2]->trigger();
        QCOMPARE(control.Level(), ComLevel::Strong);
        QVERIFY(control.levelItems[2]->isChecked() && !control.levelItems[0]->isChecked());
        QCOMPARE(ConfigRead(t.game.AppPath), (ConfigRecord{ComLevel::Strong, false, 150}));
        // Choosing the level in force again leaves it checked.
        control.levelItems[2]->trigger();
        QVERIFY(control.levelItems[2]->isChecked());

        // A fresh run reads it back.
        ComLevelControl again(t.form, t.table, t.game);
        QCOMPARE(again.Level(), ComLevel::Strong);
    }

    // The search runs on a worker while the window's event loop keeps going, and finds
    // what it finds on the calling thread.
    void searchOffThreadKeepsTheWindowAnswering() {
        LevelTable t(ConfigRecord{});
        t.form.show();
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(1);
        SearchParams params;
        params.seed = 5;
        params.maxDeals = 3000;
        params.seconds = 0;
        const SeatView view = SeatViewOf(t.game, 1);
        const SearchResult here = Search(view, SeatDecision{}, params);
        const SearchResult there = SearchOffThread(t.form, view, SeatDecision{}, params);
        QCOMPARE(there.choice, here.choice);
        QCOMPARE(there.deals, here.deals);
        QVERIFY(ticks > 0);

        // Once the window is gone the search stops at once.
        t.form.hide();
        const SearchResult closed = SearchOffThread(t.form, view, SeatDecision{}, params);
        QVERIFY(closed.deals <= 1);
    }

    // H on the human's turn frames a hand card and says so; nothing is played.
    void hintShowsTheCardAndPlaysNothing() {
        LevelTable t(ConfigRecord{});
        ComLevelControl control(t.form, t.table, t.game);
        t.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        const auto hand = t.game.Players[0].Tefuda;
        QTest::keyClick(&t.form, Qt::Key_H);
        QCOMPARE(QToolTip::text(), QStringLiteral("ヒント：この札を出す"));
        QCOMPARE(t.game.Players[0].Tefuda, hand);
        QCOMPARE(t.game.GameState, std::int16_t{kStatePlaying});
    }

    // The window closed while a strong computer thinks: its search stops, the turn cycle
    // finishes with every card in its place, and nothing is left running.
    void closingWhileAComputerThinks() {
        LevelTable t(ConfigRecord{ComLevel::Strong, true, 0});
        MemorySettings settings;
        NoRecords records;
        GameController controller(t.game, t.table, settings, records);
        ComLevelControl control(t.form, t.table, t.game);
        controller.SetComDecider(&control.Decider());
        t.form.show();
        test::BoxAnswerer answerer(QMessageBox::No);
        // Closed from inside the first search, so the close always meets a computer thinking
        // however fast the machine.
        StrongDecider& strong = static_cast<LevelDecider&>(control.Decider()).Strong();
        const SearchRunner run = strong.runner;
        int searches = 0;
        strong.runner = [&](const SeatView& view, const SeatDecision& decision,
                            const SearchParams& params) {
            if (searches++ == 0) QTimer::singleShot(0, &t.form, [&t] { t.form.close(); });
            return run(view, decision, params);
        };
        MyFudaPlay(t.game, controller.ports(), 0);
        QVERIFY(searches > 0);
        QVERIFY(!t.form.isVisible());
        QCOMPARE(CardPlaces(t.game), std::string());
        QCOMPARE(t.game.YamaCount, std::int16_t{kYamaSlots - 3});
    }

    // During the sage question H writes the preferred answer into the box on one line,
    // and makes it the answer Enter gives.
    void hintAnswersTheSageQuestion() {
        LevelTable t(ConfigRecord{});
        ComLevelControl control(t.form, t.table, t.game);
        t.form.show();
        QString hint;
        bool oneLine = false;
        test::AnswerModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QTest::keyClick(box, Qt::Key_H);
            hint = box->informativeText();
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            oneLine = label != nullptr && !label->wordWrap();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const bool sage = t.table.SageAsk("「三光」ができました。\n下げますか？");
        QVERIFY2(hint.startsWith(QStringLiteral("ヒント：")), qPrintable(hint));
        QVERIFY(oneLine);
        QCOMPARE(sage, hint.contains(QStringLiteral("はい")));
    }

    // Both answers, without the search: the default button and the focus follow the hint.
    void sageHintSetsTheDefaultAnswer() {
        for (bool sage : {true, false}) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("出来役達成"),
                            QStringLiteral("下げますか？"), QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            test::AnswerModal([&](QWidget*) {
                SageHintShow(box, sage);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            QCOMPARE(box.exec(), int(sage ? QMessageBox::Yes : QMessageBox::No));
        }
    }

    // H moves the key mark and the focus to the card it frames, so Enter plays that card,
    // not the one marked before.
    void hintMovesTheKeyMark() {
        LevelTable t(ConfigRecord{});
        ComLevelControl control(t.form, t.table, t.game);
        t.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&t.form));
        const auto framed = [&t] {
            for (int i = 0; i < kTefudaSlots; ++i)
                if (t.form.myTefudas[i]->Image().pixel(0, 0) == qRgb(0, 96, 255)) return i;
            return -1;
        };
        QTest::keyClick(&t.form, Qt::Key_H);
        const int first = framed();
        QVERIFY(first >= 0);
        t.table.TefudaDraw();  // the frame gone
        const int other = first == 0 ? 1 : 0;
        QTest::keyClick(&t.form, static_cast<Qt::Key>(Qt::Key_1 + other));
        QCOMPARE(t.form.KeyMark(), other);
        QTest::keyClick(&t.form, Qt::Key_H);
        const int hinted = framed();
        QVERIFY(hinted >= 0);
        QCOMPARE(t.form.KeyMark(), hinted);
        QCOMPARE(QApplication::focusWidget(), t.form.myTefudas[hinted]);
        int played = -1;
        connect(&t.form, &Form1::TefudaKeyPlayed, [&played](int slot) { played = slot; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(played, hinted);
    }

    // In a field choice the hint's field card becomes the marked one.
    void markChoiceMovesBetweenTheOfferedCards() {
        LevelTable t(ConfigRecord{});
        t.form.show();
        QTest::keyClick(&t.form, Qt::Key_Right);  // the key mark is in use
        t.form.BeginChoice(2, 5);
        t.form.MarkChoice(7);  // not offered: nothing moves
        QVERIFY(t.form.Bafuda[2]->FocusMark());
        t.form.MarkChoice(5);
        QVERIFY(t.form.Bafuda[5]->FocusMark() && !t.form.Bafuda[2]->FocusMark());
        int clicked = -1;
        connect(&t.form, &Form1::BafudaClicked, [&clicked](int slot) { clicked = slot; });
        QTest::keyClick(&t.form, Qt::Key_Return);
        QCOMPARE(clicked, 5);
        t.form.EndChoice();
    }
};

QTEST_MAIN(ComLevelTest)
#include "com_level_test.moc"
