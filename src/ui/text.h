#pragma once

#include <QString>
#include <string>

namespace hana {

// The rules keep their texts in UTF-8 std::string; the windows show QString.
inline QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace hana
