/*
 * Sets the table's size for a run in a fixed order: ProgramFolderBeforeStart finds the folder
 * holding Config, TableScaleApply turns Config's per cent into QT_SCALE_FACTOR before the
 * application object is made, and TableScaleCheck runs once that object exists. If the scaled
 * screen is too small, TableScaleCheck restarts the program with a factor of 1. TableScaleFits
 * answers the same size question for any per cent without changing anything.
 */
#include "ui/table_scale.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "store/config_file.h"
#include "ui/start_up.h"

namespace hana {

std::string ProgramFolderBeforeStart(const char* argv0) {
    std::error_code error;
    // The error_code overloads report failure instead of throwing; when the link cannot be read,
    // argv[0] is made absolute, and "." is the last resort.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    if (argv0 == nullptr) return ".";
    const std::filesystem::path given = std::filesystem::absolute(argv0, error);
    return error ? std::string(".") : given.parent_path().string();
}

int TableScaleApply(const std::string& folder) {
    // Returning 0 here means TableScaleCheck will never restart a run whose scale came from the
    // environment.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return 0;
    const int percent = ConfigRead(folder).scalePercent;
    if (percent == 0) return 0;
    // 150 per cent sets the factor to 1.5.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
    // The screen's own factor would multiply the chosen one.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return percent;
}

bool TableScaleFits(int percent) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || percent <= 0) return true;
    const double device = screen->devicePixelRatio();
    const double factor = percent / 100.0;
    const QSize size = screen->size();
    // The table size is the screen's device pixels divided by the factor: 1920×1080 at ratio 1 and
    // 150 per cent gives 1280×720.
    return ScreenLargeEnough(static_cast<int>(std::floor(size.width() * device / factor)),
                             static_cast<int>(std::floor(size.height() * device / factor)));
}

void TableScaleCheck(int applied, char** argv) {
    if (applied == 0) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || ScreenLargeEnough(screen->size().width(), screen->size().height()))
        return;
    // A scale set in the environment wins over Config, so the new start keeps 1.
    qputenv("QT_SCALE_FACTOR", "1");
    // execv restarts with the same arguments; the new process sees QT_SCALE_FACTOR set, so
    // TableScaleApply leaves it at 1.
    execv("/proc/self/exe", argv);
}

}  // namespace hana
