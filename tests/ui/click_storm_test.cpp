// A storm of seeded random clicks on a real game window: hand cards (single and double
// clicks), field cards, the sage button and the menu items, with every modal window and
// every field choice answered at random as soon as it opens, the display speed at 0. After
// each click the game must be back at rest, waiting for a card or idle, with every
// invariant holding; a watchdog ends the test if nothing moves for a minute.
//
// SUMORAKI_STORM_SEED and SUMORAKI_STORM_STEPS set the seed and the number of clicks.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "com/card_priority.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "selfplay/seeded_random.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/fuda_box.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"

using namespace hana;
using hana::selfplay::SeededRandom;

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toULongLong();
}

// One run of the program, wired as the program wires it: the state, the window, the game
// behind it and the game menu, whose saved game lives in the program folder `folder`
// from run to run.
struct Session {
    Game game;
    Form1 form;
    QtTable table{game, form};
    SeededRandom random;
    MemorySettings settings;
    NoRecords records;
    GameController controller{game, table, settings, records, &random};
    FileProgress progress;
    GameResumeSteps resumeSteps;
    GameMenu gameMenu{form, game, table, progress, resumeSteps, [this] { controller.NewGame(); }};

    Session(std::uint64_t seed, SeededRandom& storm, const std::string& folder)
        : random(seed), progress(folder) {
        game.AppPath = folder;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        CardPriorityMake(game);
        game.GameState = kStateNoGame;
        game.DisplayWait = 0;
        game.OneClickPlay = storm.Below(2) == 0;
        game.ShowBaWindow = storm.Below(2) == 0;
        game.SortTefuda = storm.Below(2) == 0;
        ConnectMenuCommands(form, game, settings);
        controller.Connect(form);
        form.set_Form1(game);
        form.ResumeItem->setEnabled(progress.ProgressCheck());
    }
};

// Answers whatever waits for the player: the top modal window by a click on one of its
// buttons or cards, a field choice by a click on a field card. The click is made from a
// fresh single-shot timer, so that a window it opens in turn is answered too.
class Answerer {
  public:
    Answerer(SeededRandom& random, std::atomic<long>& moves) : random_(random), moves_(moves) {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    Session* session = nullptr;
    long answers = 0;

  private:
    void Poll() {
        if (pending_ || session == nullptr) return;
        QWidget* target = nullptr;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QList<QWidget*> choices;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled()) choices.append(b);
            for (FudaBox* f : modal->findChildren<FudaBox*>())
                if (f->isVisible() && f->isEnabled()) choices.append(f);
            if (!choices.isEmpty())
                target = choices[random_.Below(static_cast<int>(choices.size()))];
        } else if (session->game.GameState == kStateChooseField) {
            target = session->form.Bafuda[random_.Below(kBafudaSlots)];
        }
        if (target == nullptr) return;
        pending_ = true;
        QTimer::singleShot(0, [this, w = QPointer<QWidget>(target)] {
            pending_ = false;
            ++answers;
            ++moves_;
            if (w) QTest::mouseClick(w, Qt::LeftButton);
        });
    }

    SeededRandom& random_;
    std::atomic<long>& moves_;
    QTimer poll_;
    bool pending_ = false;
};

QString Broken(const Game& game, long step) {
    // At rest with the human to play: exactly what a saved game must hold.
    if (const std::string broken = WaitingFault(game); !broken.empty())
        return QStringLiteral("step %1, month %2: %3")
            .arg(step)
            .arg(game.TukiNo)
            .arg(QString::fromStdString(broken));
    return {};
}

QtMessageHandler previous = nullptr;

}  // namespace

class ClickStormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        // The offscreen platform says this for every dialog that sizes itself.
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.contains(QStringLiteral("propagateSizeHints")))
                    previous(type, context, text);
            });
    }

    void storm() {
        const std::uint64_t seed = EnvNumber("SUMORAKI_STORM_SEED", 2026);
        const long steps = static_cast<long>(EnvNumber("SUMORAKI_STORM_STEPS", 5000));
        SeededRandom storm(seed);
        SeededRandom answers(seed ^ 0x5EED);
        std::atomic<long> moves{0};
        std::atomic<bool> done{false};
        std::thread watchdog;
        const auto stop = qScopeGuard([&] {
            done = true;
            if (watchdog.joinable()) watchdog.join();
        });

        // Nothing may keep the game from coming back: no click or answer for a minute is a hang.
        watchdog = std::thread([&] {
            long last = -1;
            auto since = std::chrono::steady_clock::now();
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (moves != last) {
                    last = moves;
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                    std::fprintf(stderr, "click storm hung: seed %llu, %ld moves\n",
                                 static_cast<unsigned long long>(seed), last);
                    std::abort();
                }
            }
        });

        Answerer answerer(answers, moves);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.path().toStdString();
        auto session = std::make_unique<Session>(seed, storm, path);
        answerer.session = session.get();
        long games = 0;
        long sessions = 1;
        long handClicks = 0;
        long months = 0;
        long resumes = 0;
        long saved = 0;
        for (long step = 0; step < steps; ++step) {
            ++moves;
            Form1& form = session->form;
            Game& game = session->game;
            // Mostly cards, as a player clicks; from the idle table mostly a new game.
            const int action =
                game.GameState == kStateNoGame && storm.Below(3) != 0 ? 99 : storm.Below(100);
            const int before = game.TukiNo;
            if (action == 99) {
                // A saved game is resumed as often as a new one is begun.
                if (form.menus[0]->isEnabled() && form.ResumeItem->isEnabled() &&
                    storm.Below(2) == 0) {
                    ++resumes;
                    form.ResumeItem->trigger();
                } else if (form.menus[0]->isEnabled() && form.NewGameItem->isEnabled()) {
                    ++games;
                    form.NewGameItem->trigger();
                }
            } else if (action < 75) {
                FudaBox* card = form.myTefudas[storm.Below(kTefudaSlots)];
                // Mostly the click that plays under the option, now and then the other.
                if ((storm.Below(4) == 0) == game.OneClickPlay)
                    QTest::mouseDClick(card, Qt::LeftButton);
                else
                    QTest::mouseClick(card, Qt::LeftButton);
                ++handClicks;
            } else if (action < 88) {
                QTest::mouseClick(form.Bafuda[storm.Below(kBafudaSlots)], Qt::LeftButton);
            } else if (action < 92) {
                QTest::mouseClick(form.SageCanButton, Qt::LeftButton);
            } else {
                // A menu item, as the menu bar offers it: only from an enabled menu.
                QMenu* menu = form.menus[storm.Below(static_cast<int>(form.menus.size()))];
                QList<QAction*> items;
                for (QAction* item : menu->actions())
                    if (!item->isSeparator() && item->isEnabled()) items.append(item);
                if (menu->isEnabled() && !items.isEmpty()) {
                    QAction* item = items[storm.Below(static_cast<int>(items.size()))];
                    // Quitting ends the run; let the games get somewhere first.
                    if ((item == form.QuitItem || item == form.NewGameItem) &&
                        game.GameState == kStatePlaying && storm.Below(3) != 0)
                        continue;
                    if (item == form.NewGameItem) ++games;
                    if (item == form.ResumeItem) ++resumes;
                    item->trigger();
                }
            }
            QCoreApplication::processEvents();
            if (game.TukiNo != before) ++months;

            // Back at rest: waiting for the human's card, or idle.
            QVERIFY2(
                game.GameState == kStatePlaying || game.GameState == kStateNoGame,
                qPrintable(QStringLiteral("step %1: GameState %2").arg(step).arg(game.GameState)));
            if (game.GameState == kStatePlaying) {
                const QString broken = Broken(game, step);
                QVERIFY2(broken.isEmpty(), qPrintable(broken));
            } else if (game.TukiNo > 0) {
                QVERIFY2(ScoresBalance(game).empty(), ScoresBalance(game).c_str());
            }
            // The program was quit: start it again.
            if (!form.isVisible()) {
                if (session->progress.ProgressCheck()) ++saved;
                answerer.session = nullptr;
                session.reset();
                session =
                    std::make_unique<Session>(seed + static_cast<std::uint64_t>(step), storm, path);
                answerer.session = session.get();
                ++sessions;
            }
        }
        qInfo(
            "seed %llu: %ld clicks (%ld on hand cards), %ld answers, %ld new games, %ld months "
            "begun or ended, %ld program runs (%ld left a saved game), %ld resumes chosen",
            static_cast<unsigned long long>(seed), steps, handClicks, answerer.answers, games,
            months, sessions, saved, resumes);
        QVERIFY(handClicks > 0);
    }
};

QTEST_MAIN(ClickStormTest)
#include "click_storm_test.moc"
