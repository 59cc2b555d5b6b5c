#include "ui/time_wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace hana {

void TimeWait(double seconds) {
    if (!(seconds > 0)) return;
    const qint64 total = std::llround(seconds * 1e9);
    QElapsedTimer clock;
    clock.start();
    // An event handled inside the loop may itself wait (a dialog, another pause) past our
    // end; the clock is checked again whenever the loop returns.
    for (qint64 left = total; left > 0; left = total - clock.nsecsElapsed()) {
        QEventLoop loop;
        const int ms = static_cast<int>(std::min<qint64>((left + 999'999) / 1'000'000, 1 << 30));
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace hana
