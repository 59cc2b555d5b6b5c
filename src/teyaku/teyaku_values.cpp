#include "teyaku/teyaku_values.h"

#include <array>
#include <string_view>

#include "core/fatal.h"
#include "core/game.h"

namespace hana {

namespace {

struct TeyakuKind {
    std::string_view name;
    int value;  // ten, a whole number of kan
};

constexpr std::array<TeyakuKind, kTeyakuKinds> kTeyakuKindTable{{
    {"三本", 24},
    {"立三本", 36},
    {"二三本", 72},
    {"二立三本", 96},
    {"赤", 36},
    {"短一", 36},
    {"十一", 36},
    {"からす", 48},
    {"光一", 48},
    {"喰付", 48},
    {"手四", 72},
    {"はねけん", 84},
    {"一二四", 96},
    {"四三", 240},
}};

}  // namespace

std::string TeyakuNameReturn(int index) {
    if (index < 0 || index >= kTeyakuKinds) Fatal("エラー発生");
    return std::string(kTeyakuKindTable[index].name);
}

int TeyakuValue(int index) {
    if (index < 0 || index >= kTeyakuKinds) return 0;
    return kTeyakuKindTable[index].value;
}

}  // namespace hana
