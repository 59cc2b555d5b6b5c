// A logout, a shutdown or a terminal ends the real program in a child process while a
// window of the game waits: the signal is sent from outside, and the test checks what the
// program saved and how it ended.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/invariants.h"
#include "core/settings_port.h"
#include "saved_month.h"
#include "store/file_records.h"
#include "store/progress_file.h"
#include "support/temp_folder.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/qt_table.h"
#include "ui/session_end.h"

using namespace hana;

namespace {

constexpr int kHumanSlot = 3;  // the human's one card in the positions below

// The last turn cycle of a month: the human's card, the computers' and the pile's take
// every card, and the month ends.
Game LastCycle(int month) {
    Game game = test::SagePosition();
    game.TukiNo = static_cast<std::int16_t>(month);
    return game;
}

// The same cycle in month 11 with a second card of the human's month on the field, so
// that the human's card asks which of the two it takes: 5 lies beside 7, and 4, turned
// last from the pile, takes the one the human leaves.
Game FieldChoice() {
    Game game = test::AfterMonthReset();
    const Game last = LastCycle(11);
    game.PlayerNames = last.PlayerNames;
    game.OyaPlayer = 0;
    game.TukiNo = 11;
    game.BaRate = game.PrevBaRate = 1;
    game.SageFlag = true;
    game.SagePlayer = 0;
    game.Players[0].Tefuda[kHumanSlot] = 6;
    game.Players[1].Tefuda[0] = 10;
    game.Players[2].Tefuda[6] = 14;
    game.YamafudaCode.fill(kNoFuda);
    game.YamafudaCode[0] = 4;
    game.YamafudaCode[1] = 26;
    game.YamafudaCode[2] = 18;
    game.YamaCount = 3;
    const FudaCode field[] = {7, 11, 15, 19, 27, 5};
    std::copy(std::begin(field), std::end(field), game.BafudaCode.begin());
    const std::vector<FudaCode> taken[kPlayers] = {
        {8, 9, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37, 38, 39},
        {0, 1, 2, 3, 28, 29, 30, 31, 12, 13, 16, 17},
        {44, 45, 46, 47, 24, 25, 40, 41, 42, 43},
    };
    for (int p = 0; p < kPlayers; ++p) TorifudaStore(game, p, taken[p]);
    game.Players[0].DekiyakuFlag[3] = true;  // 21, 33 and 37
    game.Players[0].NewDekiyaku = {3, -1, -1, -1};
    for (int p = 0; p < kPlayers; ++p) game.Players[p].Score = last.Players[p].Score;
    game.SanbonMonth = last.SanbonMonth;
    return game;
}

enum class Scenario { Month11Result, Month12Result, FieldChoice, HumanTurn };

Game PositionOf(Scenario scenario) {
    switch (scenario) {
        case Scenario::Month12Result:
            return LastCycle(12);
        case Scenario::FieldChoice:
            return FieldChoice();
        default:
            return LastCycle(11);
    }
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        qFatal("cannot write %s", path.c_str());
    std::fclose(out);
}

// The program's own parts, wired as main() wires them, over the data folder given. Says
// on stdout "waiting <window>" once the scenario's window waits, then runs until a signal
// ends it.
int Child(int argc, char** argv, const std::string& folder, Scenario scenario) {
    QApplication app(argc, argv);
    InstallFonts();
    Game game = PositionOf(scenario);
    if (const std::string fault = WaitingFault(game); !fault.empty())
        qFatal("the position is unsound: %s", fault.c_str());
    game.AppPath = folder;
    game.DisplayWait = 0;
    game.OneClickPlay = true;
    game.ShowBaWindow = false;

    Form1 form;
    QtTable table(game, form);
    MemorySettings settings;
    FileRecords records(folder, [](const std::string& error) { qFatal("%s", error.c_str()); });
    GameController controller(game, table, settings, records);
    controller.Connect(form);
    FileProgress progress(folder);
    GameResumeSteps steps;
    GameMenu menu(form, game, table, progress, steps, [] {});
    EndGameOnSessionEnd(app, menu, controller);

    form.set_Form1(game);
    table.BafudaDraw();
    table.TefudaDraw();
    form.show();
    // What a save of the table as it waits now would hold.
    WriteFile(folder + "/Expected", ProgressEncode(ProgressFromGame(game)));

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QString waiting;
        if (scenario == Scenario::HumanTurn) {
            waiting = QStringLiteral("turn");
        } else if (game.GameState == kStateChooseField) {
            waiting = QStringLiteral("choice");
        } else if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            waiting = modal->windowTitle();
        }
        if (waiting.isEmpty()) return;
        watch.stop();
        std::printf("waiting %s\n", waiting.toUtf8().constData());
        std::fflush(stdout);
    });
    watch.start(10);
    if (scenario != Scenario::HumanTurn) {
        QTimer::singleShot(0, &form, [&form] { emit form.TefudaKeyPlayed(kHumanSlot); });
    }
    return app.exec();
}

struct Ended {
    std::string waiting;  // what the child said waited when the signals were sent
    int status = -1;      // the raw wait status
};

// Runs this program as the child over the folder, sends the signals once the window
// waits, and waits for the child's end.
Ended RunChild(const std::string& folder, Scenario scenario, const std::vector<int>& sent) {
    int out[2];
    if (::pipe(out) != 0) qFatal("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string which = std::to_string(static_cast<int>(scenario));
        ::execl("/proc/self/exe", "session_end_child", "--child", folder.c_str(), which.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Ended ended;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') ended.waiting += c;
    for (int signal : sent) ::kill(child, signal);
    ::waitpid(child, &ended.status, 0);
    ::close(out[0]);
    return ended;
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
  private slots:
    // Each signal, alone or as a logout sends them, saves the game a window was waiting
    // in as it stood when the human's move began, and the program ends with status 0.
    // After the last month's settlement (the statistics written) nothing is saved.
    void aSignalSavesAndEndsFromAnyWindow() {
        struct Case {
            const char* name;
            Scenario scenario;
            std::vector<int> sent;
            const char* waiting;
            bool saved;
        };
        const Case cases[] = {
            {"logout at the month's result", Scenario::Month11Result, {SIGTERM, SIGHUP},
             "waiting 11月の結果", true},
            {"hangup at the field choice", Scenario::FieldChoice, {SIGHUP}, "waiting choice",
             true},
            {"quit key at the human's turn", Scenario::HumanTurn, {SIGQUIT}, "waiting turn", true},
            {"interrupt at the last month's result", Scenario::Month12Result, {SIGINT},
             "waiting 12月の結果", false},
        };
        for (const Case& c : cases) {
            test::TempFolder folder;
            const Ended ended = RunChild(folder.path(), c.scenario, c.sent);
            QCOMPARE(QString::fromStdString(ended.waiting), QString::fromUtf8(c.waiting));
            QVERIFY2(WIFEXITED(ended.status), c.name);
            QCOMPARE(WEXITSTATUS(ended.status), 0);
            if (!c.saved) {
                QVERIFY2(!std::filesystem::exists(folder.File("Progress")), c.name);
                QVERIFY2(std::filesystem::exists(folder.File("Record")), c.name);
                continue;
            }
            QCOMPARE(folder.Read("Progress"), ReadBytes(folder.File("Expected")));
            Game resumed;
            QVERIFY2(ProgressLoad(folder.path(), resumed).ok(), c.name);
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") {
        return Child(1, argv, argv[2], static_cast<Scenario>(std::stoi(argv[3])));
    }
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_end_test.moc"
