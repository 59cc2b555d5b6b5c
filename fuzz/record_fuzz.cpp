// The statistics file, decoded, written back and shown as the records room shows it.
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "store/record_file.h"

namespace {

bool Same(const hana::StatsFile& a, const hana::StatsFile& b) {
    return hana::StatsEncode(a) == hana::StatsEncode(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const hana::StatsFile stats = hana::StatsDecode(std::span<const std::uint8_t>(data, size));
    const auto bytes = hana::StatsEncode(stats);
    // Every whole number the file holds comes back unchanged; what a short file lacks,
    // half a number included, reads as zero.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool held = (i & ~std::size_t{1}) + 2 <= size;
        FUZZ_REQUIRE(bytes[i] == (held ? data[i] : 0), "byte " + std::to_string(i));
    }
    FUZZ_REQUIRE(Same(hana::StatsDecode(bytes), stats), "decode of the encoding");
    hana::RecordShowFigures(stats);
    return 0;
}
