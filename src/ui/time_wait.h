#pragma once

namespace hana {

// Returns after `seconds`, handling window events meanwhile; 0 or less returns at once
// without handling any. Measured on a monotonic clock.
void TimeWait(double seconds);

}  // namespace hana
