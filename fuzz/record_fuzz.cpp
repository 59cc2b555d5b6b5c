// The statistics file, decoded, written back and shown as the records room shows it; a
// file whose figures are sound stays sound when a finished game is added.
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

    if (!hana::StatsFault(stats).empty()) return 0;
    // A finished game from the bytes after the file's: zero-sum scores and yaku counts
    // within twelve months.
    const std::span<const std::uint8_t> rest =
        size > bytes.size() ? std::span(data + bytes.size(), size - bytes.size())
                            : std::span<const std::uint8_t>();
    std::size_t at = 0;
    const auto next = [&]() -> int { return at < rest.size() ? rest[at++] : 0; };
    hana::Game game;
    const auto score = [&] {
        const int high = next();
        return static_cast<std::int16_t>((high << 8 | next()) % 12001 - 6000);
    };
    game.Players[0].Score = score();
    game.Players[1].Score = score();
    game.Players[2].Score =
        static_cast<std::int16_t>(-game.Players[0].Score - game.Players[1].Score);
    for (auto& player : game.Players) {
        for (auto& n : player.GameDekiyakuCount) n = static_cast<std::int16_t>(next() % 13);
        for (std::size_t k = 0; k < player.GameSpecialCount.size(); ++k)
            player.GameSpecialCount[k] = static_cast<std::int16_t>(next() % (k == 3 ? 25 : 13));
        for (auto& n : player.GameTeyakuCount) n = static_cast<std::int16_t>(next() % 13);
    }
    hana::StatsFile after = stats;
    hana::RecordAdd(after, game);
    FUZZ_REQUIRE(hana::StatsFault(after).empty(), "a game added: " + hana::StatsFault(after));
    return 0;
}
