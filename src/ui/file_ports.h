#pragma once

#include <string>

#include "core/menu_flow.h"
#include "ui/record_room.h"

namespace hana {

// The saved-game file of the program's folder, as the game menu uses it.
class FileProgress final : public ProgressFile {
  public:
    explicit FileProgress(std::string appPath) : appPath_(std::move(appPath)) {}
    bool ProgressCheck() override;
    std::string ProgressSave(const Game& game) override;
    std::string ProgressLoad(Game& game) override;
    std::string ProgressClear() override;

  private:
    std::string appPath_;
};

// The statistics file of the program's folder, as the records room uses it.
class FileRecordRoom final : public RecordRoomFile {
  public:
    explicit FileRecordRoom(std::string appPath) : appPath_(std::move(appPath)) {}
    std::optional<StatsFile> RecordRead() override;
    std::string RecordErase() override;

  private:
    std::string appPath_;
};

}  // namespace hana
