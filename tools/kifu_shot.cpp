// Opens 振り返り over a folder of game records at a chosen move, so the window can be
// looked at (and photographed):  kifu_shot FOLDER [FRAME] [best|marks]
#include <QApplication>
#include <QTimer>
#include <string>

#include "com/card_priority.h"
#include "core/game.h"
#include "ui/fonts.h"
#include "ui/kifu_window.h"
#include "ui/language_install.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    hana::InstallFonts();
    hana::InstallLanguage(app, hana::Language::Japanese);
    hana::Game game;
    hana::CardPriorityMake(game);
    hana::KifuWindow window(game, argv[1]);
    window.Open(0);
    window.Go(argc > 2 ? std::stoi(argv[2]) : 0);
    window.resize(1260, 780);
    window.show();
    const std::string what = argc > 3 ? argv[3] : "";
    if (what == "best") window.Best();
    if (what == "marks") window.Analyse();
    return app.exec();
}
