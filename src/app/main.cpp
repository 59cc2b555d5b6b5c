#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <optional>

#include "app/command_line.h"
#include "app/shown_probe.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/random.h"
#include "core/settings_port.h"
#include "records/kifu_folder.h"
#include "records/kifu_recorder.h"
#include "store/config_file.h"
#include "store/data_folder.h"
#include "store/file_records.h"
#include "store/file_settings.h"
#include "ui/app_icon.h"
#include "ui/com_level_control.h"
#include "ui/file_error_box.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_controller.h"
#include "ui/game_menu.h"
#include "ui/help_viewer.h"
#include "ui/kifu_call.h"
#include "ui/kifu_resume_offer.h"
#include "ui/kifu_window.h"
#include "ui/language_install.h"
#include "ui/language_menu.h"
#include "ui/menu_commands.h"
#include "ui/qt_table.h"
#include "ui/record_room.h"
#include "ui/record_room_call.h"
#include "ui/session_end.h"
#include "ui/start_up.h"
#include "ui/table_scale.h"

int main(int argc, char** argv) {
    // The table's size and the language are fixed before the application object exists:
    // read from the data folder the start-up will choose.
    const std::string programFolder = hana::ProgramFolderBeforeStart(argc > 0 ? argv[0] : nullptr);
    const std::string dataFolder =
        hana::DataPlaceChoose(programFolder, hana::UserDataFolder()).folder;
    const hana::Language language = hana::LanguageChoose(argc, argv, dataFolder);
    if (const std::optional<int> answered = hana::CommandLineAnswer(argc, argv, language))
        return *answered;
    const int scale = hana::TableScaleApply(dataFolder);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sumoraki.sumoraki"));
    QApplication::setWindowIcon(hana::AppIcon());
    hana::TableScaleCheck(scale, argv);
    hana::InstallFonts();
    hana::InstallLanguage(app, language);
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
    // 振り返り: from the options menu, the records room and the game result.
    hana::SetKifuHandler([&game](QWidget* parent) { hana::KifuWindowShow(game, parent); });
    {
        auto* review =
            new QAction(QCoreApplication::translate("Form1", "振り返り(&V)..."), form.menus[1]);
        form.menus[1]->insertAction(form.RecordRoomItem, review);
        QObject::connect(review, &QAction::triggered, &form,
                         [&form] { hana::KifuCall(&form); });
    }

    // ---- The game behind the table: clicks, the sage button, and the game menu with its
    // confirmations in front of the new game, the resume and the guarded close.
    // Every game is recorded move by move in the records folder: its chance, the computer
    // seats' decisions and the human's.
    hana::ClockRandom chance;
    hana::ClockRandom mistakes;
    const hana::ComLevelControl* level = nullptr;
    hana::KifuRecorder kifu(game, hana::KifuFolderOf(game.AppPath), table, chance, [&level] {
        return level != nullptr ? level->Level() : hana::ComLevel::Normal;
    });
    hana::GameController controller(game, kifu.table(), settings, records, &kifu.chance());
    controller.Connect(form);
    // The opponents' level and the hint.
    hana::ComLevelControl comLevel(form, table, game, &kifu.mistakes(mistakes));
    level = &comLevel;
    controller.SetComDecider(kifu.com(&comLevel.Decider()));
    controller.SetRecorder(&kifu);
    hana::LanguageMenu languageMenu(form, game.AppPath, language);
    hana::FileProgress progress(game.AppPath);
    hana::GameResumeSteps resumeSteps;
    hana::GameMenu gameMenu(form, game, table, progress, resumeSteps,
                            [&controller] { controller.NewGame(); });
    hana::QtMenuDialogs menuDialogs(form);
    const hana::KilledGameOffer offer{&form, &game, &table, &menuDialogs, &resumeSteps, &kifu,
                                      hana::KifuFolderOf(game.AppPath),
                                      [&controller](int slot) { controller.HumanPlay(slot); },
                                      [&controller] { controller.SageStop(); },
                                      [&form] { return hana::AskKilledGame(&form); }};
    // After the game menu's own resume: the saved game goes on in its record.
    QObject::connect(form.ResumeItem, &QAction::triggered, &form,
                     [&offer] { hana::ContinueSavedGameRecord(offer); });
    // A game the last run lost to a kill is offered once the table is up.
    QTimer::singleShot(0, &form, [&offer] { hana::OfferKilledGame(offer); });
    hana::EndGameOnSessionEnd(app, gameMenu, controller);
    return app.exec();
}
