#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/kifu.h"
#include "review/costly.h"
#include "review/month_best.h"

namespace hana {

// What was worked out about a record, kept beside it so that a second look is instant.
struct ReviewCache {
    std::optional<std::vector<CostlyDecision>> marks;  // the whole game's, once complete
    std::map<int, MonthBest> bests;                    // by month
    friend bool operator==(const ReviewCache&, const ReviewCache&) = default;
};

// Raised when the search judges differently (2: it reads a gathered deck; 3: it follows a
// swapped card's partner), so that marks kept from the older search are worked out again.
inline constexpr int kReviewCacheVersion = 3;
inline constexpr std::int64_t kReviewCacheMaxBytes = 256 * 1024;

// A fingerprint of the record as read: a cache made for other moves (the record grew, or
// was edited) does not match it.
std::string KifuFingerprint(const Kifu& kifu);

// The cache's text for this record, worked out with these parameters.
std::string ReviewCacheText(const ReviewCache& cache, const std::string& fingerprint,
                            const CostlyParams& params);
// Reads such a text back. Empty when it is damaged, out of bounds, of another version,
// of another record or worked out with other parameters: the caller works it out again.
ReviewCache ReviewCacheParse(const std::string& bytes, const std::string& fingerprint,
                             const CostlyParams& params);

// The cache beside the record file at `kifuPath`.
ReviewCache ReviewCacheRead(const std::string& kifuPath, const std::string& fingerprint,
                            const CostlyParams& params);
// Written whole or not at all; false when it could not be written (it is only a cache).
bool ReviewCacheWrite(const std::string& kifuPath, const ReviewCache& cache,
                      const std::string& fingerprint, const CostlyParams& params);

}  // namespace hana
