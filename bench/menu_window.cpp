// The second floor of the start-up comparison: what every Japanese Qt main window of this
// kind pays before the game does anything of its own. A main window with the game's menu
// bar and one label in the Mincho face over the table's client size, shown the way the
// game shows its table. See bench/startup.sh.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/shown_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("すもらき"));
    QMenuBar* bar = window.menuBar();
    QMenu* game = bar->addMenu(QStringLiteral("ゲーム(&G)"));
    game->addAction(QStringLiteral("新規ゲーム(&N)"));
    game->addAction(QStringLiteral("保存ゲーム再開(&R)"));
    game->addSeparator();
    game->addAction(QStringLiteral("終了(&Q)"));
    QMenu* options = bar->addMenu(QStringLiteral("オプション(&O)"));
    options->addAction(QStringLiteral("設定(&E)"));
    options->addAction(QStringLiteral("表示速度(&S)"));
    options->addSeparator();
    options->addAction(QStringLiteral("記録室(&R)"));
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addAction(QStringLiteral("目次(&I)"));
    help->addSeparator();
    help->addAction(QStringLiteral("手役一覧(&T)"));
    help->addAction(QStringLiteral("出来役一覧(&D)"));
    help->addSeparator();
    help->addAction(QStringLiteral("バージョン情報(&V)"));

    auto* table = new QWidget;
    table->setFixedSize(1000, 680);
    auto* label = new QLabel(QStringLiteral("ベンチ： 0貫 0点    助三郎： 0貫 0点    格之進： 0貫 0点"),
                             table);
    // The cheapest way to a Mincho label: the installed face by its own name.
    QFont mincho(QStringLiteral("IPAPMincho"));
    mincho.setPointSize(12);
    mincho.setBold(true);
    label->setFont(mincho);
    label->setGeometry(60, 640, 600, 20);
    window.setCentralWidget(table);
    window.show();
    hana::ExitWhenShown(window);
    return app.exec();
}
