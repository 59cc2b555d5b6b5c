#pragma once

#include <string>

namespace hana {

// Teyaku indices, the order of the flags, the counters and the statistics.
enum TeyakuIndex : int {
    kSanbon = 0,
    kTatesanbon = 1,
    kNisanbon = 2,
    kNitatesanbon = 3,
    kAka = 4,
    kTanichi = 5,
    kToichi = 6,
    kKarasu = 7,
    kPikaichi = 8,
    kKuttsuki = 9,
    kTeshi = 10,
    kHaneken = 11,
    kIchiniShi = 12,
    kShisan = 13,
};

// The teyaku's name; an index outside 0..13 is fatal.
std::string TeyakuNameReturn(int index);

// The value in ten paid by each opponent; 0 outside 0..13.
int TeyakuValue(int index);

}  // namespace hana
