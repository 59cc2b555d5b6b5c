#include <QApplication>

#include "com/card_priority.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"
#include "ui/start_up.h"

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
    hana::CardPriorityMake(game);  // the computer players' card ranking, once per run
    hana::NoRecords records;
    hana::GameController controller(game, table, settings, records);
    controller.Connect(form);
    form.set_Form1(game);
    return app.exec();
}
