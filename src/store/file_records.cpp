/*
 * Adds a finished game to the statistics file; a failure message goes to the report callback when
 * one is set.
 */
#include "store/file_records.h"

#include "store/record_file.h"

namespace hana {

void FileRecords::RecordWrite(const Game& game) {
    const FileResult result = hana::RecordWrite(appPath_, game);
    if (!result.ok() && report_) report_(result.error);
}

}  // namespace hana
