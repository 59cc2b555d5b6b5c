// The saved game file's decoder: whatever the bytes, it reads them or refuses them, and a
// record it reads is written back as it was read.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = hana::ProgressDecode(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;
    const auto bytes = hana::ProgressEncode(*record);
    // The record proper comes back byte for byte; an old file without the field extension
    // gets four empty slots there.
    const std::size_t held = std::min(size, bytes.size());
    FUZZ_REQUIRE(std::equal(bytes.begin(), bytes.begin() + held, data), "record round trip");
    for (std::size_t i = held; i < bytes.size(); ++i) FUZZ_REQUIRE(bytes[i] == 0xFF, "extension");
    const auto again = hana::ProgressDecode(bytes);
    FUZZ_REQUIRE(again && hana::ProgressEncode(*again) == bytes, "decode of the encoding");
    return 0;
}
