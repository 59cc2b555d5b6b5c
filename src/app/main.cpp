#include <QApplication>
#include <QTimer>
#include <numeric>

#include "app/shown_probe.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/month_start.h"
#include "core/random.h"
#include "core/settings_port.h"
#include "store/file_records.h"
#include "store/file_settings.h"
#include "ui/file_error_box.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/help_viewer.h"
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
    hana::Form1 form;
    hana::ExitWhenShown(form);

    // ---- Start-up: screen, single instance, name, settings, the main window shown.
    const hana::StartUpPlace place = hana::ThisProgramPlace();
    hana::InstanceLock lock(hana::InstanceLockPath(place.programFolder));
    hana::QtStartUpDialogs startUpDialogs;
    if (!hana::StartUp(game, form, lock, place, startUpDialogs)) return 0;
    const auto fileError = [&form](const std::string& message) {
        hana::FileErrorBox(&form, message);
    };
    hana::FileSettings settings(game.AppPath, fileError);
    hana::FileRecords records(game.AppPath, fileError);  // the month settlement's statistics
    // ---- end of start-up

    hana::QtTable table(game, form);
    hana::ConnectMenuCommands(form, game, settings);
    hana::InstallHelpViewer(&form);

    if (qEnvironmentVariableIntValue("SUMORAKI_DEAL") == 1) {
        QTimer::singleShot(0, &form, [&] { DealOneMonthForShow(game, table, settings); });
    }
    return app.exec();
}
