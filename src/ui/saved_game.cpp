/*
 * Wraps the progress file's save and load for the window. Each failure is shown through
 * FileErrorBox, so callers see only success or nothing.
 */
#include "ui/saved_game.h"

#include "store/progress_file.h"
#include "ui/file_error_box.h"

namespace hana {

bool SavedGameWrite(QWidget* parent, const Game& game) {
    const FileResult result = ProgressSave(game.AppPath, game);
    if (!result.ok()) FileErrorBox(parent, result.error);
    return result.ok();
}

std::optional<std::array<std::string, kPlayers>> SavedGameRead(QWidget* parent, Game& game) {
    const ProgressLoadResult result = ProgressLoad(game.AppPath, game);
    if (!result.ok()) {
        FileErrorBox(parent, result.error);
        return std::nullopt;
    }
    return result.SanbonMonthText;
}

}  // namespace hana
