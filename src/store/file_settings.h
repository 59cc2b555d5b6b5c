#pragma once

#include <functional>
#include <string>

#include "core/settings_port.h"

namespace hana {

// Shows a failed write to the player; the program goes on.
using FileErrorReport = std::function<void(const std::string& message)>;

// The options and the display speed, kept in the settings file of the program's folder.
class FileSettings final : public SettingsStore {
  public:
    FileSettings(std::string appPath, FileErrorReport report)
        : appPath_(std::move(appPath)), report_(std::move(report)) {}
    void OptionWrite(const Game& game) override;
    void DisplayWaitWrite(const Game& game) override;

  private:
    std::string appPath_;
    FileErrorReport report_;
};

}  // namespace hana
