/*
 * Checks TimeWait's two modes. With zero it returns without running queued events. With a positive
 * number of seconds it processes pending events and lasts at least that long.
 */
#include "ui/time_wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

using namespace hana;

class TimeWaitTest : public QObject {
    Q_OBJECT
  private slots:
    void zeroHandlesNoEvents() {
        int ran = 0;
        QTimer::singleShot(0, this, [&] { ++ran; });
        QMetaObject::invokeMethod(
            this, [&] { ++ran; }, Qt::QueuedConnection);
        TimeWait(0);
        QCOMPARE(ran, 0);
        QCoreApplication::processEvents();
        QCOMPARE(ran, 2);  // they were waiting all along
    }

    void waitHandlesEventsAndLasts() {
        int ran = 0;
        QMetaObject::invokeMethod(
            this, [&] { ++ran; }, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        // 0.05 seconds must show as at least 50 ms on the elapsed clock, and the queued call must
        // have run during the wait.
        TimeWait(0.05);
        QCOMPARE(ran, 1);
        QVERIFY(clock.elapsed() >= 50);
    }
};

QTEST_MAIN(TimeWaitTest)
#include "time_wait_test.moc"
