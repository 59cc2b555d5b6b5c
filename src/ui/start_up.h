#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

class QApplication;

namespace hana {

class Form1;

// Qt's own Japanese texts for the standard buttons (はい(Y), いいえ(N), キャンセル).
// False when the translation is not installed.
bool InstallJapanese(QApplication& app);

// Shows the message in a box without a title and ends the process at once.
[[noreturn]] void FatalBox(std::string_view message);

enum class BoxIcon { None, Stop };

// The message boxes and the name input box of the start-up; tests answer them from a script.
class StartUpDialogs {
  public:
    virtual ~StartUpDialogs() = default;
    virtual void Message(const std::string& title, const std::string& text, BoxIcon icon) = 0;
    // A question with はい and いいえ; true for はい.
    virtual bool Ask(const std::string& title, const std::string& text) = 0;
    // The text entered; empty when the box was cancelled or left empty.
    virtual std::string AskName() = 0;
};

class QtStartUpDialogs final : public StartUpDialogs {
  public:
    void Message(const std::string& title, const std::string& text, BoxIcon icon) override;
    bool Ask(const std::string& title, const std::string& text) override;
    std::string AskName() override;
};

// One running program per data folder. A lock left by a program that was killed is taken over.
// An advisory lock (flock) on a file in the data folder. The system drops it when its
// program ends, however it ends, so a lock is never stale; and taking it writes nothing,
// so a start waits on no disk flush. The file itself stays.
class InstanceLock {
  public:
    explicit InstanceLock(std::string path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // False while another running program holds the lock, or when the file cannot be made.
    bool TryLock();

  private:
    std::string path_;
    int fd_ = -1;
};

// What the start-up finds about the machine and the program.
struct StartUpPlace {
    int screenWidth = 0;  // in the table's pixels, after any scale
    int screenHeight = 0;
    std::string programFolder;  // the folder of the program file
    std::string dataFolder;     // where the data files and the instance lock live
    std::string suppliedRule;   // copied into dataFolder when it has no Rule; may be empty
    double screenScale = 1;     // device pixels per table pixel (QT_SCALE_FACTOR, HiDPI)
};
StartUpPlace ThisProgramPlace();
// The lock that keeps a second program on the same data folder from starting. It lives in
// that folder, with the files it protects.
std::string InstanceLockPath(const std::string& dataFolder);

bool ScreenLargeEnough(int width, int height);

// Asks for the first run's name until it meets the name rules; nothing when cancelled.
std::optional<std::string> NameEntry(StartUpDialogs& dialogs);

// How the start-up ended: on to the game, or with the program's exit status, 0 when the
// player chose to stop (the name box cancelled), 1 after a refusal or an error.
struct StartUpResult {
    bool run = false;
    int exitCode = 0;
    explicit operator bool() const { return run; }
};

// The program's start, in order: screen, the data folder made and writable (with the
// first copy of the supplied Rule after the lock is taken), single instance, AppPath, the
// player's name, the resume item, the card ranking, the settings, the main window,
// GameState 3. A settings file that is there but damaged may be started afresh, which
// asks the name again. When the program must end, the reason has been shown already.
StartUpResult StartUp(Game& game, Form1& form, InstanceLock& lock, const StartUpPlace& place,
                      StartUpDialogs& dialogs);

}  // namespace hana
