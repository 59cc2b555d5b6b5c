/*
 * Adapts the progress and statistics file functions to the ProgressFile and RecordRoomFile
 * interfaces, each object bound to the folder path it was built with. Most methods hand back only
 * the result's error text.
 */
#include "ui/file_ports.h"

#include "store/progress_file.h"
#include "store/record_file.h"

namespace hana {

bool FileProgress::ProgressCheck() {
    return hana::ProgressCheck(appPath_);
}

std::string FileProgress::ProgressSave(const Game& game) {
    return hana::ProgressSave(appPath_, game).error;
}

std::string FileProgress::ProgressLoad(Game& game) {
    ProgressLoadResult result = hana::ProgressLoad(appPath_, game);
    // The teyaku table takes the three-card month texts back from the game.
    if (result.ok()) game.SanbonMonth = result.SanbonMonthText;
    return result.error;
}

std::string FileProgress::ProgressClear() {
    return hana::ProgressClear(appPath_).error;
}

std::optional<StatsFile> FileRecordRoom::RecordRead() {
    return hana::RecordRead(appPath_);
}

std::string FileRecordRoom::RecordErase() {
    return hana::RecordErase(appPath_).error;
}

}  // namespace hana
