#include "ui/session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "ui/game_controller.h"
#include "ui/game_menu.h"

namespace hana {

namespace {

int gPipe[2] = {-1, -1};  // [0] written by the handler, [1] read by the notifier

// A logout sends SIGTERM and at once SIGHUP; a terminal sends SIGINT or SIGQUIT. Whichever
// comes first saves the game, and none of the others may kill the program meanwhile.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void OnTerminate(int) {
    // Only async-signal-safe calls here.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0) return;
    notifier_ = new QSocketNotifier(gPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(gPipe[1], bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
    if (notifier_ == nullptr) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void EndGameOnSessionEnd(QGuiApplication& app, GameMenu& menu, GameController& controller) {
    controller.SetHumanMoveHook([&menu] { menu.MarkResumePoint(); });
    auto* terminated = new TerminationSignal(&menu);
    QObject::connect(terminated, &TerminationSignal::received, &menu,
                     &GameMenu::EndWithoutAsking);
    // The session manager wants the data safe before this returns; the game is saved at
    // once when it waits for the human.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &menu,
                     [&menu](QSessionManager&) { menu.EndWithoutAsking(); });
}

}  // namespace hana
