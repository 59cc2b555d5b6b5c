#include "ui/table_scale.h"

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <system_error>

#include "store/config_file.h"

namespace hana {

std::string ProgramFolderBeforeStart(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    if (argv0 == nullptr) return ".";
    const std::filesystem::path given = std::filesystem::absolute(argv0, error);
    return error ? std::string(".") : given.parent_path().string();
}

int TableScaleApply(const std::string& folder) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return 0;
    const int percent = ConfigRead(folder).scalePercent;
    if (percent == 0) return 0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
    // The screen's own factor would multiply the chosen one.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return percent;
}

}  // namespace hana
