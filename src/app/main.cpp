#include <QApplication>
#include <QTimer>
#include <numeric>

#include "app/shown_probe.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/month_start.h"
#include "core/random.h"
#include "core/settings_port.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"
#include "ui/start_up.h"

namespace {

// ---- Debug only: SUMORAKI_DEAL=1 deals one month on the table at start, so the drawing
// can be looked at before the game proper is wired in. Not reachable from the menus.
class NoMonthSteps final : public hana::MonthSteps {
  public:
    void TeyakuStart(hana::Game&) override {}
    void ComOyaPlay(hana::Game&) override {}
    void TeyakuFukikesi(hana::Game&) override {}
};

void DealOneMonthForShow(hana::Game& game, hana::Table& table, hana::SettingsStore& settings) {
    hana::ClockRandom random;
    NoMonthSteps steps;
    hana::Deck deck{};
    std::iota(deck.begin(), deck.end(), hana::FudaCode{0});
    hana::MonthStart(game, table, random, settings, steps, deck, true);
    table.SetOyaMarkVisible(game.OyaPlayer, true);
}
// ---- end of the debug path

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    hana::InstallFonts();
    hana::InstallJapanese(app);
    hana::SetFatalHandler(hana::FatalBox);

    hana::Game game;
    // The player's name comes from the settings file once start-up reads it.
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.GameState = hana::kStateNoGame;
    game.TukiNo = 0;
    hana::MemorySettings settings;

    hana::Form1 form;
    hana::QtTable table(game, form);
    hana::ConnectMenuCommands(form, game, settings);
    form.set_Form1(game);
    hana::ExitWhenShown(form);

    if (qEnvironmentVariableIntValue("SUMORAKI_DEAL") == 1) {
        QTimer::singleShot(0, &form, [&] { DealOneMonthForShow(game, table, settings); });
    }
    return app.exec();
}
