#pragma once

#include <QString>
#include <string_view>

namespace hana {

// The rules keep their texts in UTF-8 (std::string, or string_view for fixed names); the
// windows show QString.
inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace hana
