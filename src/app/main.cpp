#include <QApplication>
#include <optional>

#include "app/command_line.h"
#include "app/shown_probe.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/settings_port.h"
#include "store/config_file.h"
#include "store/data_folder.h"
#include "store/file_records.h"
#include "store/file_settings.h"
#include "ui/com_level_control.h"
#include "ui/file_error_box.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/help_viewer.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"
#include "ui/record_room.h"
#include "ui/record_room_call.h"
#include "ui/session_end.h"
#include "ui/start_up.h"
#include "ui/table_scale.h"

int main(int argc, char** argv) {
    if (const std::optional<int> answered = hana::CommandLineAnswer(argc, argv)) return *answered;
    // The table's size is fixed before the application object exists: read from the data
    // folder the start-up will choose.
    const std::string programFolder = hana::ProgramFolderBeforeStart(argc > 0 ? argv[0] : nullptr);
    const int scale = hana::TableScaleApply(
        hana::DataPlaceChoose(programFolder, hana::UserDataFolder()).folder);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sumoraki.Sumoraki"));
    hana::TableScaleCheck(scale, argv);
    hana::InstallFonts();
    hana::InstallJapanese(app);
    hana::SetFatalHandler(hana::FatalBox);

    hana::Game game;
    hana::Form1 form;
    hana::ExitWhenShown(form);

    // ---- Start-up: screen, single instance, name, settings, the main window shown.
    const hana::StartUpPlace place = hana::ThisProgramPlace();
    hana::InstanceLock lock(hana::InstanceLockPath(place.dataFolder));
    hana::QtStartUpDialogs startUpDialogs;
    if (const hana::StartUpResult started = hana::StartUp(game, form, lock, place, startUpDialogs);
        !started) {
        return started.exitCode;
    }
    const auto fileError = [&form](const std::string& message) {
        hana::FileErrorBox(&form, message);
    };
    hana::FileSettings settings(game.AppPath, fileError);
    hana::FileRecords records(game.AppPath, fileError);  // the month settlement's statistics
    // ---- end of start-up

    hana::QtTable table(game, form);
    form.SetHoverMarksEnabled(hana::ConfigRead(game.AppPath).hoverMark);
    hana::ConnectMenuCommands(form, game, settings);
    hana::InstallHelpViewer(&form);
    hana::SetRecordRoomHandler([&] { hana::set_RecordRoom(game, &form); });

    // ---- The game behind the table: clicks, the sage button, and the game menu with its
    // confirmations in front of the new game, the resume and the guarded close.
    hana::GameController controller(game, table, settings, records);
    controller.Connect(form);
    hana::ComLevelControl comLevel(form, table, game);  // the opponents' level and the hint
    controller.SetComDecider(&comLevel.Decider());
    hana::FileProgress progress(game.AppPath);
    hana::GameResumeSteps resumeSteps;
    hana::GameMenu gameMenu(form, game, table, progress, resumeSteps,
                            [&controller] { controller.NewGame(); });
    hana::EndGameOnSessionEnd(app, gameMenu, controller);
    return app.exec();
}
