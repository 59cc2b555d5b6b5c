#pragma once

#include <string>

#include "core/game.h"
#include "core/table.h"

namespace hana {

enum class SaveAnswer { Yes, No, Cancel };

// The game menu's questions and its resume item.
class MenuDialogs {
  public:
    virtual ~MenuDialogs() = default;
    // Each returns true for OK.
    virtual bool SavedDataWarning() = 0;
    virtual bool RunningGameWarning() = 0;
    virtual SaveAnswer SaveQuestion() = 0;
    virtual void SetResumeItemEnabled(bool enabled) = 0;
    // A file operation failed; the text says which and why.
    virtual void FileError(const std::string& text) = 0;
};

// The saved-game file as the game menu uses it. The operations that can fail return the
// text to show the player, empty on success.
class ProgressFile {
  public:
    virtual ~ProgressFile() = default;
    virtual bool ProgressCheck() = 0;
    virtual std::string ProgressSave(const Game& game) = 0;
    // Sets the game from the file only when the whole saved game is sound; otherwise the
    // game is left untouched.
    virtual std::string ProgressLoad(Game& game) = 0;
    virtual std::string ProgressClear() = 0;
};

// The parts of a resume that belong to the sage and the teyaku.
class ResumeSteps {
  public:
    virtual ~ResumeSteps() = default;
    virtual std::string NewDekiyakuNames(const Game& game, int player) = 0;
    virtual void TeyakuRestore(Game& game, Table& table) = 0;
};

// "新規ゲーム(&N)" before the new game: the warnings and the discarded saved game. True when
// the new game is to start.
bool NewGameConfirm(const Game& game, MenuDialogs& dialogs, ProgressFile& progress);

// "保存ゲーム再開(&R)": loads the saved game and rebuilds the whole table, ready for the
// human's card. A saved game that cannot be loaded leaves the table idle and the file as it
// is. True when the game was resumed.
bool SavedGameResume(Game& game, Table& table, MenuDialogs& dialogs, ProgressFile& progress,
                     ResumeSteps& steps);

// "終了(&Q)" and the main window's close box: true when the program is to end. A game
// waiting for the human's card may be saved first; a failed save keeps the program running.
bool ProgramEndConfirm(const Game& game, MenuDialogs& dialogs, ProgressFile& progress);

}  // namespace hana
