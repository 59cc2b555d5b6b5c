#pragma once

#include <string>

#include "core/record_port.h"
#include "store/file_settings.h"

namespace hana {

// The per-seat statistics, kept in the statistics file of the program's folder.
class FileRecords final : public RecordStore {
  public:
    FileRecords(std::string appPath, FileErrorReport report)
        : appPath_(std::move(appPath)), report_(std::move(report)) {}
    void RecordWrite(const Game& game) override;

  private:
    std::string appPath_;
    FileErrorReport report_;
};

}  // namespace hana
