#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hana {

// The data files keep text in code page 932 (Shift-JIS with the Windows extensions).
// Text that cannot make the trip exactly is refused rather than patched with '?'.

// UTF-8 to code page 932; nothing when a character has no code page 932 form.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);

// Code page 932 to UTF-8; nothing when the bytes are not valid code page 932.
std::optional<std::string> Utf8FromCp932(std::string_view bytes);

}  // namespace hana
