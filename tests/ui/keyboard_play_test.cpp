// A whole game played with the keyboard alone on a real window: the game menu opened by
// its access keys, the dealer drawn by keys, every hand card marked with the arrows, Tab
// or a digit and played with Enter or Space, every field choice made with the arrows,
// and every window answered with Enter. No mouse event is sent.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QToolTip>
#include <QtTest>
#include <algorithm>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/game.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "japanese_texts.h"
#include "lang/tr.h"
#include "modal.h"
#include "play/move_preview.h"
#include "support/steady_random.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/fuda_box.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/language_install.h"
#include "ui/menu_commands.h"
#include "ui/month_result.h"
#include "ui/names.h"
#include "ui/oya_kime.h"
#include "ui/qt_table.h"
#include "ui/teyaku_koukai.h"

using namespace hana;

namespace {

struct Session {
    QTemporaryDir folder;
    Game game;
    Form1 form;
    QtTable table{game, form};
    test::SteadyRandom random;
    MemorySettings settings;
    NoRecords records;
    GameController controller{game, table, settings, records, &random};
    FileProgress progress{folder.path().toStdString()};
    GameResumeSteps resumeSteps;
    GameMenu gameMenu{form, game, table, progress, resumeSteps, [this] { controller.NewGame(); }};

    explicit Session(std::uint64_t seed, bool oneClick) : random(seed) {
        game.AppPath = folder.path().toStdString();
        game.PlayerNames = {"あなた", Tr("Player", "助三郎"), Tr("Player", "格之進")};
        CardPriorityMake(game);
        game.GameState = kStateNoGame;
        game.DisplayWait = 0;
        game.OneClickPlay = oneClick;
        ConnectMenuCommands(form, game, settings);
        controller.Connect(form);
        form.set_Form1(game);
    }
};

// Where a key press lands: the widget with the keyboard focus, as the window system
// delivers it, else the window itself.
QWidget* KeyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
}

void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(window), key, mods);
}

// Everything an assistive tool can read of a widget.
QStringList AccessibleTexts(QWidget* w) {
    QStringList texts{w->toolTip(), w->accessibleName(), w->accessibleDescription()};
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
        for (QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            texts.append(a->text(t));
    }
    return texts;
}

// The first card name found in a widget's accessible texts, empty when none.
QString CardNamed(QWidget* w) {
    for (const QString& text : AccessibleTexts(w)) {
        for (int c = 0; c < kDeckSize; ++c) {
            if (text.contains(CardName(c))) return text;
        }
    }
    return {};
}

// The boxes whose cards nobody at the table may see: both computer hands and the pile.
void NoHiddenCardNamed(Form1& f) {
    std::vector<FudaBox*> hidden(f.com1Tefudas.begin(), f.com1Tefudas.end());
    hidden.insert(hidden.end(), f.com2Tefudas.begin(), f.com2Tefudas.end());
    hidden.push_back(f.Yamafuda);
    for (FudaBox* box : hidden) {
        const QString named = CardNamed(box);
        QVERIFY2(named.isEmpty(), qPrintable(box->objectName() + QStringLiteral(": ") + named));
        QVERIFY(!box->accessibleName().isEmpty());
    }
}

// The cards the player sees face up are named: the hand and the field.
void OpenCardsNamed(const Game& game, Form1& f) {
    for (int i = 0; i < kTefudaSlots; ++i) {
        const FudaCode c = game.Players[0].Tefuda[i];
        const QString spoken = f.myTefudas[i]->accessibleName();
        if (c == kNoFuda) {
            QVERIFY2(CardNamed(f.myTefudas[i]).isEmpty(), qPrintable(spoken));
        } else {
            QVERIFY2(spoken.endsWith(CardName(c)), qPrintable(spoken));
        }
    }
    for (int s = 0; s < kBafudaSlots; ++s) {
        const FudaCode c = game.BafudaCode[s];
        if (c != kNoFuda) QVERIFY(f.Bafuda[s]->accessibleName().endsWith(CardName(c)));
    }
}

// A result window's cells read as the text they show.
void CellsReadAsText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        QVERIFY(a != nullptr);
        QVERIFY2(a->text(QAccessible::Name).contains(label->text()), qPrintable(label->text()));
    }
    // Each player's amounts say whose they are.
    const auto described = window->findChildren<QLabel*>();
    QVERIFY(std::any_of(described.begin(), described.end(), [](QLabel* l) {
        return l->accessibleDescription().contains(QString::fromStdString(Tr("Player", "助三郎")));
    }));
}

// In English, no text of a window holds Japanese but the human's name as typed.
void NoJapaneseInEnglish(QWidget* window, const Game& game) {
    if (window == nullptr || LanguageInForce() != Language::English) return;
    const QStringList name{QString::fromStdString(game.PlayerNames[0])};
    QVERIFY_NO_JAPANESE(window, name);
}

// Answers, one key at a time, whatever the game waits for.
class KeyPlayer {
  public:
    // With playHands false it only answers the windows, the dealer draw and the choices.
    explicit KeyPlayer(Session& s, bool playHands = true) : s_(s), playHands_(playHands) {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    int handPlays = 0, choices = 0, draws = 0, windows = 0, monthResults = 0, gameResults = 0;
    int teyakuWindows = 0;

  private:
    void Poll() {
        if (pending_) return;
        std::function<void()> step;
        QWidget* modal = QApplication::activeModalWidget();
        // A key sent before the window system gave the window its focus would be lost.
        if (modal != nullptr && !test::ReadyForKeys(modal)) return;
        if (auto* oya = qobject_cast<OyaKime*>(modal)) {
            if (oya->Picked() != -1) return;
            step = [this, w = QPointer<QWidget>(oya)] {
                ++draws;
                NoJapaneseInEnglish(w, s_.game);
                for (int i = 0; i <= draws % 4 && w; ++i) Key(w, Qt::Key_Down);
                if (w) Key(w, Qt::Key_Return);
            };
        } else if (modal != nullptr) {
            step = [this, w = QPointer<QWidget>(modal)] {
                ++windows;
                NoJapaneseInEnglish(w, s_.game);
                if (qobject_cast<MonthResult*>(w.data())) {
                    ++monthResults;
                    CellsReadAsText(w);
                }
                if (qobject_cast<TeyakuKoukai*>(w.data())) {
                    ++teyakuWindows;
                    CellsReadAsText(w);
                }
                if (w && w->windowTitle() ==
                             QCoreApplication::translate("GameResult", "このゲームの結果"))
                    ++gameResults;
                if (w) Key(w, Qt::Key_Return);
            };
        } else if (s_.game.GameState == kStateChooseField && s_.form.isEnabled()) {
            step = [this] {
                ++choices;
                Key(&s_.form, choices % 2 ? Qt::Key_Right : Qt::Key_Left);
                Key(&s_.form, Qt::Key_Return);
            };
        } else if (playHands_ && s_.game.GameState == kStatePlaying && s_.form.isEnabled()) {
            step = [this] { PlayHand(); };
        }
        if (!step) return;
        pending_ = true;
        QTimer::singleShot(0, [this, step] {
            pending_ = false;
            step();
        });
    }

    // The marks are moved four different ways in turn.
    void PlayHand() {
        const int way = handPlays++ % 4;
        Form1& f = s_.form;
        NoHiddenCardNamed(f);
        OpenCardsNamed(s_.game, f);
        NoJapaneseInEnglish(&f, s_.game);
        int held = -1;
        for (int i = kTefudaSlots - 1; i >= 0; --i)
            if (s_.game.Players[0].Tefuda[i] != kNoFuda) held = i;
        if (held < 0) return;
        switch (way) {
            case 0:
                Key(&f, static_cast<Qt::Key>(Qt::Key_1 + held));
                break;
            case 1:
                Key(&f, Qt::Key_Right);
                Key(&f, Qt::Key_Left);
                break;
            case 2:
                Key(&f, Qt::Key_Tab);
                Key(&f, Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            default:
                Key(&f, Qt::Key_Left);
                break;
        }
        QVERIFY(f.KeyMark() != -1);
        QVERIFY(f.myTefudas[f.KeyMark()]->FocusMark());
        Key(&f, way == 3 ? Qt::Key_Space : Qt::Key_Return);
    }

    Session& s_;
    bool playHands_;
    QTimer poll_;
    bool pending_ = false;
};

// A new game, dealt and waiting for the human's first card.
void StartGame(Session& s) {
    // Focus exists only in the active window: wait until the table is that window.
    s.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.form));
    KeyPlayer answers(s, false);
    QTimer::singleShot(0, [&s] { s.controller.NewGame(); });
    QTRY_VERIFY_WITH_TIMEOUT(s.game.GameState == kStatePlaying &&
                                 QApplication::activeModalWidget() == nullptr && s.form.isEnabled(),
                             10000);
}

std::vector<int> TakeMarked(const Form1& f) {
    std::vector<int> marked;
    for (int s = 0; s < kBafudaSlots; ++s)
        if (f.Bafuda[s]->TakeMark()) marked.push_back(s);
    return marked;
}

std::vector<int> Takes(const Game& game, int slot) {
    const BafudaMatch m = TefudaTakes(game, slot);
    return std::vector<int>(m.slot.begin(), m.slot.begin() + m.count);
}

void Pointer(QWidget* w, bool enter) {
    if (enter) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        // The same game once more in English (a second ctest entry sets the variable).
        if (qgetenv("SUMORAKI_TEST_LANG") == "en") {
            QVERIFY(InstallLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                                    Language::English));
        }
    }

    void wholeGameByKeys_data() {
        QTest::addColumn<bool>("oneClick");
        QTest::newRow("double click setting") << false;
        QTest::newRow("one click setting") << true;
    }

    void wholeGameByKeys() {
        QFETCH(bool, oneClick);
        Session s(oneClick ? 7 : 11, oneClick);
        s.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.form));
        KeyPlayer player(s);

        // "ゲーム(&G)" then "新規ゲーム(&N)", by their access keys.
        QTimer::singleShot(0, [&s] {
            QTest::keyClick(&s.form, Qt::Key_G, Qt::AltModifier);
            QTRY_VERIFY(s.form.menus[0]->isVisible());
            QTest::keyClick(s.form.menus[0], Qt::Key_N);
        });
        QTRY_VERIFY_WITH_TIMEOUT(s.game.GameState != kStateNoGame, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(s.game.GameState == kStateNoGame, 60000);

        QCOMPARE(player.draws, 1);
        QCOMPARE(player.monthResults, 12);
        QCOMPARE(player.gameResults, 1);
        // Seven cards a month, fewer only in a month that a dekiyaku stopped early.
        QVERIFY2(player.handPlays >= 12 * 3, qPrintable(QString::number(player.handPlays)));
        // These seeds bring a choice between two field cards, made by keys.
        QVERIFY(player.choices >= 1);
        qInfo("hand plays %d, field choices %d, windows %d, teyaku windows %d", player.handPlays,
              player.choices, player.windows, player.teyakuWindows);
    }

    // The field cards of the pointed hand card's month are marked, by the pointer or by
    // the key mark, and only while hover marks are on.
    void takeMarksFollowThePointedCard() {
        for (std::uint64_t seed = 1; seed < 40; ++seed) {
            Session s(seed, true);
            StartGame(s);
            int slot = -1;
            for (int i = 0; i < kTefudaSlots && slot < 0; ++i)
                if (TefudaTakes(s.game, i).count > 0) slot = i;
            if (slot < 0) continue;  // nothing in this hand takes anything
            Form1& f = s.form;

            Pointer(f.myTefudas[slot], true);
            QCOMPARE(TakeMarked(f), Takes(s.game, slot));
            Pointer(f.myTefudas[slot], false);
            QCOMPARE(TakeMarked(f), std::vector<int>{});

            Key(&f, static_cast<Qt::Key>(Qt::Key_1 + slot));
            QCOMPARE(f.KeyMark(), slot);
            QCOMPARE(TakeMarked(f), Takes(s.game, slot));

            f.SetHoverMarksEnabled(false);
            QCOMPARE(TakeMarked(f), std::vector<int>{});
            Key(&f, Qt::Key_Right);
            Key(&f, Qt::Key_Left);
            QCOMPARE(TakeMarked(f), std::vector<int>{});
            f.SetHoverMarksEnabled(true);

            // Played: the marks that were are gone; back at the player's turn they show what
            // the card now under the mark would take on the new field.
            Key(&f, static_cast<Qt::Key>(Qt::Key_1 + slot));
            KeyPlayer answers(s, false);
            Key(&f, Qt::Key_Return);
            QTRY_VERIFY(s.game.GameState == kStatePlaying || s.game.GameState == kStateNoGame);
            if (s.game.Players[0].Tefuda[slot] != kNoFuda) continue;  // the month ended
            QVERIFY(f.KeyMark() != slot);
            QCOMPARE(TakeMarked(f), Takes(s.game, f.KeyMark()));
            return;
        }
        QFAIL("no seed dealt a hand card that takes something");
    }

    // The key mark is hidden as soon as the mouse moves over the table or onto a card.
    void keyMarkHiddenWhileTheMouseIsUsed() {
        Session s(3, true);
        StartGame(s);
        Form1& f = s.form;
        Key(&f, Qt::Key_Right);
        const int marked = f.KeyMark();
        QVERIFY(marked != -1);
        QVERIFY(f.myTefudas[marked]->FocusMark());
        QMouseEvent move(QEvent::MouseMove, QPointF(600, 300), f.mapToGlobal(QPointF(600, 300)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.TableArea(), &move);
        QCOMPARE(f.KeyMark(), -1);
        for (FudaBox* box : f.myTefudas) QVERIFY(!box->FocusMark());

        Key(&f, Qt::Key_Left);
        QVERIFY(f.KeyMark() != -1);
        Pointer(f.Bafuda[0], true);
        QCOMPARE(f.KeyMark(), -1);
        // With the mark hidden, Enter shows it again rather than playing a card unseen.
        const std::int16_t pile = s.game.YamaCount;
        Key(&f, Qt::Key_Return);
        QVERIFY(f.KeyMark() != -1);
        QCOMPARE(s.game.YamaCount, pile);
    }

    // "S" presses "下げの取消" while it can be pressed, and only then.
    void sKeyPressesTheSageCancelButton() {
        Session s(3, true);
        StartGame(s);
        int pressed = 0;
        QObject::connect(s.form.SageCanButton, &QPushButton::clicked, [&pressed] { ++pressed; });
        Key(&s.form, Qt::Key_S);
        QCOMPARE(pressed, 0);
        s.form.SageCanButton->setEnabled(true);
        Key(&s.form, Qt::Key_S);
        QCOMPARE(pressed, 1);
    }

    // A captured set's tooltip: its card points and the dekiyaku one card short; the same
    // text describes the box to assistive tools.
    void capturedCardsTellWhatTheyLack() {
        Session s(5, true);
        StartGame(s);
        PlayerRecord& rec = s.game.Players[1];
        rec.ToriHikari.fill(kNoFuda);
        rec.ToriTane.fill(kNoFuda);
        rec.ToriTan.fill(kNoFuda);
        rec.ToriKasu.fill(kNoFuda);
        rec.ToriTan[0] = 1;
        rec.ToriTan[1] = 5;
        rec.ToriTane[0] = 4;
        TorifudaSetRebuild(s.game);
        s.table.TorifudaDraw(1);

        FudaBox* box = s.form.ToriFudas[1];
        const QString expected =
            LanguageInForce() == Language::English
                ? QStringLiteral("Captured card points 20\nAkatan: one card to go")
                : QStringLiteral("取札の点数 20点\n赤短 あと1枚");
        QCOMPARE(QString::fromStdString(NearYakuText(s.game, 1)), expected);
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), box->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(box, &help);
        QTRY_COMPARE(QToolTip::text(), expected);
        QCOMPARE(box->accessibleDescription(), expected);
        QVERIFY(box->accessibleName().contains(CardName(4)));

        // By keys: T takes the focus over the rows, yours first, and shows each tip; Enter
        // goes back to the hand without playing a card.
        QToolTip::hideText();
        Key(&s.form, Qt::Key_T);
        QCOMPARE(s.form.ToriFocus(), 0);
        Key(&s.form, Qt::Key_T);
        QCOMPARE(s.form.ToriFocus(), 1);
        QCOMPARE(s.form.focusWidget(), box);
        QTRY_COMPARE(QToolTip::text(), expected);
        const std::int16_t pile = s.game.YamaCount;
        Key(&s.form, Qt::Key_Return);
        QCOMPARE(s.game.YamaCount, pile);
        QCOMPARE(s.form.ToriFocus(), -1);
        QVERIFY(s.form.KeyMark() != -1);
        QCOMPARE(s.form.focusWidget(), s.form.myTefudas[s.form.KeyMark()]);
    }

    // When the human's turn begins the focus is on the hand, and the focused card says what
    // it would take.
    // The first turn of the game tells the month and its dealer; after a card, the focused
    // card tells what both computers did meanwhile, once, before what it would take.
    void turnBeginsOnTheHand() {
        const bool english = LanguageInForce() == Language::English;
        Session s(9, true);
        StartGame(s);
        const auto focusedSlot = [&s] {
            const auto& hand = s.form.myTefudas;
            // The table's own focus: the window system may not have made it active again
            // after the last window closed, as a window manager would.
            const auto at = std::find(hand.begin(), hand.end(), s.form.focusWidget());
            return at == hand.end() ? -1 : static_cast<int>(at - hand.begin());
        };
        const auto description = [&s](int slot) {
            return s.form.myTefudas[slot]->accessibleDescription();
        };
        int slot = focusedSlot();
        QVERIFY(slot >= 0);
        QCOMPARE(s.form.KeyMark(), slot);  // no mouse in use: Enter plays the focused card
        const QString dealer = QString::fromStdString(s.game.PlayerNames[s.game.OyaPlayer]);
        const QString opening = english ? QStringLiteral("Month 1, %1 is the dealer.").arg(dealer)
                                        : QStringLiteral("1月、親は") + dealer;
        QVERIFY2(description(slot).startsWith(opening), qPrintable(description(slot)));
        const QString takes = QString::fromStdString(TefudaTakesText(s.game, slot));
        QVERIFY(!takes.isEmpty());
        QVERIFY2(description(slot).endsWith(takes), qPrintable(description(slot)));

        const std::int16_t pile = s.game.YamaCount;
        KeyPlayer answers(s, false);
        Key(&s.form, Qt::Key_Return);
        QTRY_VERIFY(s.game.GameState == kStatePlaying && s.game.YamaCount != pile &&
                    s.form.isEnabled());
        if (s.game.YamaCount != pile - 3) return;  // the month ended on the way
        slot = focusedSlot();
        QVERIFY(slot >= 0);
        const QString news = description(slot);
        const QStringList said =
            english ? QStringList{QStringLiteral(". Sukesaburo "), QStringLiteral(". Kakunoshin "),
                                  QStringLiteral("あなた turned up ")}
                    : QStringList{QStringLiteral("助三郎は"), QStringLiteral("格之進は"),
                                  QStringLiteral("あなたの山札は")};
        for (const QString& words : said) QVERIFY2(news.contains(words), qPrintable(news));
        if (english)
            QVERIFY_NO_JAPANESE(s.form.myTefudas[slot], QStringList{QStringLiteral("あなた")});
        QVERIFY(news.endsWith(QString::fromStdString(TefudaTakesText(s.game, slot))));
        // Heard once: moving the mark away and back leaves only what the card takes.
        Key(&s.form, Qt::Key_Right);
        Key(&s.form, Qt::Key_Left);
        QCOMPARE(description(slot), QString::fromStdString(TefudaTakesText(s.game, slot)));
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
