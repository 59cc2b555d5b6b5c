// The player's name as start-up reads it: the last line of the settings file's text, from
// Shift-JIS (code page 932) to UTF-8, trimmed and checked against the name rules.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_check.h"
#include "store/cp932.h"
#include "store/player_name.h"
#include "store/rule_file.h"

namespace {

bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80         ? 1
                      : (c >> 5) == 6  ? 2
                      : (c >> 4) == 14 ? 3
                      : (c >> 3) == 30 ? 4
                                       : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto line = hana::RuleLastLine(std::span<const std::uint8_t>(data, size), true);
    if (!line) return 0;
    const auto name = hana::Utf8FromCp932(*line);
    if (!name) return 0;
    FUZZ_REQUIRE(ValidUtf8(*name), "decoded name is not UTF-8");
    // Text that came from the code page goes back to it, and reads the same again.
    const auto bytes = hana::Cp932FromUtf8(*name);
    FUZZ_REQUIRE(bytes.has_value(), "decoded name cannot be encoded again");
    FUZZ_REQUIRE(hana::Utf8FromCp932(*bytes) == name, "name changed on a second trip");

    const std::string trimmed = hana::NameTrim(*name);
    FUZZ_REQUIRE(trimmed.size() <= name->size(), "trimming made the name longer");
    FUZZ_REQUIRE(ValidUtf8(trimmed), "trimmed name is not UTF-8");
    const hana::NameProblem problem = hana::PlayerNameCheck(trimmed);
    FUZZ_REQUIRE(problem != hana::NameProblem::None ||
                     (hana::NameLength(trimmed) >= 1 &&
                      hana::NameLength(trimmed) <= hana::kPlayerNameMaxLength),
                 "a name of " + std::to_string(hana::NameLength(trimmed)) + " characters passed");
    // A name that passes is one line of the file, now and at every later start.
    FUZZ_REQUIRE(problem != hana::NameProblem::None ||
                     std::none_of(trimmed.begin(), trimmed.end(),
                                  [](char c) {
                                      const auto u = static_cast<unsigned char>(c);
                                      return u < 0x20 || u == 0x7F;
                                  }),
                 "a name with a control character passed");
    return 0;
}
