#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace hana {

// For bench/startup.sh only. With SUMORAKI_EXIT_WHEN_SHOWN=1 in the environment the process
// prints "shown <seconds since the epoch>" as soon as the window has been exposed and painted
// on the screen, and ends at once, so that the start-up script can time launch-to-table
// against an empty window that does the same. Without the variable it does nothing.
// Call it before the event loop runs.
inline void ExitWhenShown(QWidget& window) {
    if (qEnvironmentVariableIntValue("SUMORAKI_EXIT_WHEN_SHOWN") != 1) return;

    class Probe final : public QObject {
      public:
        explicit Probe(QWidget& window) : QObject(&window), window_(window) {}

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
                window_.windowHandle()->isExposed()) {
                // The expose is painted and flushed before the event loop comes back.
                QTimer::singleShot(0, [] {
                    timespec now{};
                    clock_gettime(CLOCK_REALTIME, &now);
                    std::printf("shown %lld.%06ld\n", static_cast<long long>(now.tv_sec),
                                now.tv_nsec / 1000);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
            return false;
        }

      private:
        QWidget& window_;
    };
    QCoreApplication::instance()->installEventFilter(new Probe(window));
}

}  // namespace hana
