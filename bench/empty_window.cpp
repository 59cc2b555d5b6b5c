// The floor for the start-up comparison: an empty Qt window with the card table's client
// size, shown the way the game shows its table. See bench/startup.sh.
#include <QApplication>
#include <QWidget>

#include "app/shown_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1000, 680);
    window.setWindowTitle(QStringLiteral("すもらき"));
    window.show();
    hana::ExitWhenShown(window);
    return app.exec();
}
