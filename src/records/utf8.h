#pragma once

#include <QString>
#include <string>

namespace hana {

// The records keep text as UTF-8, as the game does.
inline QString QUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace hana
