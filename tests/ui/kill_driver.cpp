// Loaded into the real program (LD_PRELOAD) by the kill test: plays it as a keyboard player
// would, from inside, since an offscreen window takes no input from outside. It reports
// what it sees on stdout, one line each, and the test waits on those lines.
//   KILL_DRIVER=play:N  a new game; every window answered with Enter, N hand cards played,
//                       then "table ..." and "ready" at the human's next turn, and idle
//   KILL_DRIVER=accept  "offer" when the killed game is offered; Yes; then "table ..." at
//                       the human's turn, and the program ends
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

namespace {

struct Driver {
    QString mode;
    int cards = 0;
    int played = 0;
    bool started = false;
    bool done = false;
    QString lastActed;  // the state the last key was sent in: not sent twice
    int idle = 0;
};

Driver& State() {
    static Driver driver;
    return driver;
}

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QWidget* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QAction*>() != nullptr && w->windowTitle() == QStringLiteral("すもらき"))
            return w;
    return nullptr;
}

// The hand and the field as a screen reader reads them.
QString TableText(QWidget* window) {
    QStringList hand;
    QStringList field;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->accessibleName();
        if (!w->isVisible()) continue;
        if (name.startsWith(QStringLiteral("手札"))) hand << name;
        if (name.startsWith(QStringLiteral("場札"))) field << name;
    }
    hand.sort();
    field.sort();
    return hand.join(QLatin1Char('|')) + QStringLiteral(" / ") + field.join(QLatin1Char('|'));
}

// A key for a widget, sent from the event loop so that whatever it starts (a turn, a modal
// window) runs on its own while the poll goes on.
void Press(QWidget* target, std::initializer_list<Qt::Key> keys) {
    QPointer<QWidget> to(target);
    QTimer::singleShot(0, [to, keys = QList<Qt::Key>(keys)] {
        for (Qt::Key key : keys)
            if (to && to->isVisible()) QTest::keyClick(to.data(), key);
    });
}

// Everything a window shows a screen reader: a key is sent again only once it changed.
QString Spoken(QWidget* window) {
    QString out = QString::number(reinterpret_cast<quintptr>(window)) + window->windowTitle();
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible()) out += QLatin1Char('|') + w->accessibleName();
    if (QWidget* focus = window->focusWidget()) out += QStringLiteral("#") + focus->accessibleName();
    return out;
}

void Poll() {
    Driver& d = State();
    if (d.done) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        const QString title = modal->windowTitle();
        const QString state = Spoken(modal);
        if (state == d.lastActed) return;
        d.lastActed = state;
        if (title == QStringLiteral("ゲームの再開")) {
            Say(QStringLiteral("offer"));
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* answer =
                box == nullptr ? nullptr : box->button(d.mode == QStringLiteral("accept") ? QMessageBox::Yes : QMessageBox::No);
            if (answer != nullptr) QTimer::singleShot(0, answer, &QAbstractButton::click);
            return;
        }
        if (auto* name = modal->findChild<QLineEdit*>(); name != nullptr && name->text().isEmpty())
            name->setText(QStringLiteral("太郎"));
        QWidget* focus = modal->focusWidget();
        // The dealer's card is marked (1) before it is drawn (Enter).
        if (title == QStringLiteral("親決め"))
            Press(modal, {Qt::Key_1, Qt::Key_Return});
        else
            Press(focus != nullptr ? focus : modal, {Qt::Key_Return});
        return;
    }
    QWidget* window = MainWindow();
    if (window == nullptr) return;
    // Offscreen there is no window manager to give the table back the focus after a
    // window over it closed.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        return;
    }
    if (!d.started) {
        if (d.mode == QStringLiteral("accept")) return;
        d.started = true;
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("新規ゲーム(&N)")) {
                QTimer::singleShot(0, a, &QAction::trigger);
                break;
            }
        }
        return;
    }
    // The rules disable the window while they deal and the menus while a turn runs: both
    // enabled, with cards in the hand, the table waits for the human's card.
    auto* main = qobject_cast<QMainWindow*>(window);
    const bool menus = main != nullptr && !main->menuBar()->actions().isEmpty() &&
                       main->menuBar()->actions().first()->isEnabled();
    const QString table = TableText(window);
    const bool held = table.split(QLatin1Char('/')).first().contains(QRegularExpression(QStringLiteral("：(?!空き)")));
    QWidget* focus = QApplication::focusWidget();
    if (!window->isEnabled() || focus == nullptr) return;
    if (!menus) {
        // Inside the human's turn only a field choice waits for a key: Enter marks one of
        // the two cards, a second takes it. Tried again now and then until the turn ends.
        if (++d.idle % 10 != 0) return;
        QPointer<QMainWindow> to(main);
        QTimer::singleShot(0, [to] {
            for (int i = 0; i < 2; ++i) {
                if (!to || !to->isEnabled() || to->menuBar()->actions().first()->isEnabled()) return;
                QTest::keyClick(to.data(), Qt::Key_Return);
            }
        });
        return;
    }
    if (!held) return;
    const QString state = focus->accessibleName() + QStringLiteral("#") + table;
    if (state == d.lastActed) return;
    if (d.played == d.cards) {
        d.done = true;
        Say(QStringLiteral("table ") + table);
        if (d.mode == QStringLiteral("accept")) std::_Exit(0);
        Say(QStringLiteral("ready"));
        return;
    }
    d.lastActed = state;
    // Enter plays the card the key mark is on; on an empty slot it first moves the mark
    // to a card, and the next poll sees the focus there.
    if (focus->accessibleName().startsWith(QStringLiteral("手札")) && !focus->accessibleName().endsWith(QStringLiteral("空き")))
        ++d.played;
    Press(focus, {Qt::Key_Return});
}

void Start() {
    const QString mode = qEnvironmentVariable("KILL_DRIVER");
    if (mode.isEmpty()) return;
    Driver& d = State();
    d.mode = mode.section(QLatin1Char(':'), 0, 0);
    d.cards = mode.section(QLatin1Char(':'), 1, 1).toInt();
    d.started = d.mode == QStringLiteral("accept");
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, Poll);
    timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
