// Shows the month result or the game result filled by the rules from an example game,
// for looking at the windows: result_windows month|game
#include <QApplication>

#include "core/card_array.h"
#include "core/month_flow.h"
#include "play/month_end.h"
#include "play/special_yaku.h"
#include "ui/fonts.h"
#include "ui/game_result.h"
#include "ui/month_result.h"
#include "ui/language_install.h"

namespace {

void Capture(hana::Game& game, int player, std::initializer_list<hana::FudaCode> cards) {
    hana::TorifudaStore(game, player, std::span<const hana::FudaCode>(cards.begin(), cards.size()));
}

// The fifth month at a big field: the human stood on a sage with 赤短, 格之進 then made
// 青短; 助三郎 had been dealt three of April and took them with the first.
hana::Game ExampleGame() {
    hana::Game game;
    for (hana::PlayerRecord& rec : game.Players) {
        rec.ToriHikari.fill(hana::kNoFuda);
        rec.ToriTane.fill(hana::kNoFuda);
        rec.ToriTan.fill(hana::kNoFuda);
        rec.ToriKasu.fill(hana::kNoFuda);
    }
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.TukiNo = 5;
    game.BaRate = 2;
    game.Players[0].Score = 150;
    game.Players[1].Score = -40;
    game.Players[2].Score = -110;
    Capture(game, 0, {1, 5, 9, 0, 2});
    game.Players[0].DekiyakuFlag[4] = true;
    game.Players[0].NewDekiyaku = {4, -1, -1, -1};
    game.SageFlag = true;
    game.SagePlayer = 0;
    Capture(game, 2, {21, 33, 37, 28});
    game.Players[2].DekiyakuFlag[3] = true;
    game.SanbonMonth[1] = "04";
    Capture(game, 1, {12, 13, 14});
    hana::SpecialCheck(game);
    return game;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    hana::InstallFonts();
    hana::InstallLanguage(app, hana::Language::Japanese);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("month");

    hana::Game game = ExampleGame();
    const hana::MonthSettlement month = hana::MonthSettlementCompute(game, 6, 0, 2);
    if (which == QStringLiteral("game")) {
        hana::MonthSettlementApply(game, month);
        hana::GameResult window(hana::GameResultCompute(game));
        window.show();
        return app.exec();
    }
    hana::MonthResult window(month.sheet);
    window.show();
    return app.exec();
}
