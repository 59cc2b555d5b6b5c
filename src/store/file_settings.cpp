/*
 * Saves the options or the display speed through the settings-file writers, passing each failure
 * message on.
 */
#include "store/file_settings.h"

#include "store/rule_file.h"

namespace hana {

void FileSettings::OptionWrite(const Game& game) {
    const FileResult result = hana::OptionWrite(appPath_, game);
    // With no report callback set, the message is dropped and nothing else happens.
    if (!result.ok() && report_) report_(result.error);
}

void FileSettings::DisplayWaitWrite(const Game& game) {
    const FileResult result = hana::DisplayWaitWrite(appPath_, game);
    if (!result.ok() && report_) report_(result.error);
}

}  // namespace hana
