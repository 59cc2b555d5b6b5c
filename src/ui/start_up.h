#pragma once

#include <string_view>

class QApplication;

namespace hana {

// Qt's own Japanese texts for the standard buttons (はい(Y), いいえ(N), キャンセル).
// False when the translation is not installed.
bool InstallJapanese(QApplication& app);

// Shows the message in a box without a title and ends the process at once.
[[noreturn]] void FatalBox(std::string_view message);

}  // namespace hana
