// Opens 振り返り over a folder of game records at a chosen move, so the window can be
// looked at (and photographed):
//   kifu_shot FOLDER [FRAME] [best|marks|worst|line [STEP]] [--lang ja|en]
// "worst" goes to the costliest marked decision, once marks are kept beside the record;
// "line" shows the best line of the month at FRAME, at its STEP-th frame.
#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "com/card_priority.h"
#include "core/game.h"
#include "lang/language.h"
#include "ui/fonts.h"
#include "ui/kifu_window.h"
#include "ui/language_install.h"

int main(int argc, char** argv) {
    const hana::Language language = hana::LanguageArgument(argc, argv).value_or(hana::Language::Japanese);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang") {
            ++i;
        } else if (a.rfind("--lang=", 0) != 0) {
            args.push_back(a);
        }
    }
    if (args.empty()) return 2;
    QApplication app(argc, argv);
    hana::InstallFonts();
    hana::InstallLanguage(app, language);
    hana::Game game;
    hana::CardPriorityMake(game);
    hana::KifuWindow window(game, args[0]);
    window.Open(0);
    const int frame = args.size() > 1 ? std::stoi(args[1]) : 0;
    const std::string what = args.size() > 2 ? args[2] : "";
    window.Go(frame);
    window.resize(1260, 780);
    window.show();
    if (what == "best") window.Best();
    if (what == "marks" || what == "worst") window.Analyse();
    if (const auto worst = hana::Worst(window.Decisions()); what == "worst" && !worst.empty()) {
        window.Go(window.FrameOf(worst.front()));
    }
    if (what == "line" && window.ShowBestLine(true)) window.Go(args.size() > 3 ? std::stoi(args[3]) : 0);
    return app.exec();
}
