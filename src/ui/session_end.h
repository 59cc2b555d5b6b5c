#pragma once

#include <QObject>

class QGuiApplication;
class QSocketNotifier;

namespace hana {

class GameController;
class GameMenu;

// SIGTERM, SIGHUP, SIGINT and SIGQUIT as one Qt signal. The handler only writes a byte into a socket pair; the notifier
// reads it on the event loop and emits received(), where anything may be done. One at a
// time; the default handling comes back when it is destroyed.
class TerminationSignal final : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

  signals:
    void received();

  private:
    QSocketNotifier* notifier_ = nullptr;
};

// A desktop session that ends, and the signals above (a logout, a shutdown, a terminal
// closed or interrupted), save a game under way without a question and end the program
// (GameMenu::EndWithoutAsking). Each human move marks the point a game caught inside a
// turn resumes from.
void EndGameOnSessionEnd(QGuiApplication& app, GameMenu& menu, GameController& controller);

}  // namespace hana
