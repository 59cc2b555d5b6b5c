#pragma once

#include <string>

class QWidget;

namespace hana {

// A data file could not be written or read: the message under the title "エラー".
// The program goes on.
void FileErrorBox(QWidget* parent, const std::string& message);

}  // namespace hana
