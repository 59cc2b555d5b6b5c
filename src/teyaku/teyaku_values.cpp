/*
 * Looks up each teyaku's display name and its value in ten from one constant table read by
 * position. The name lookup stops the program on an index outside the table, while the value
 * lookup answers 0 there.
 */
#include "teyaku/teyaku_values.h"

#include <array>
#include <string_view>

#include "core/fatal.h"
#include "core/game.h"
#include "lang/tr.h"

namespace hana {

namespace {

struct TeyakuKind {
    std::string_view name;
    int value;  // ten, a whole number of kan
};

// Row i must stand in the place of TeyakuIndex i, since both lookups read the table by position;
// for example, index 13 (kShisan) gives 240.
constexpr std::array<TeyakuKind, kTeyakuKinds> kTeyakuKindTable{{
    {TrNoop("Yaku", "三本"), 24},
    {TrNoop("Yaku", "立三本"), 36},
    {TrNoop("Yaku", "二三本"), 72},
    {TrNoop("Yaku", "二立三本"), 96},
    {TrNoop("Yaku", "赤"), 36},
    {TrNoop("Yaku", "短一"), 36},
    {TrNoop("Yaku", "十一"), 36},
    {TrNoop("Yaku", "からす"), 48},
    {TrNoop("Yaku", "光一"), 48},
    {TrNoop("Yaku", "喰付"), 48},
    {TrNoop("Yaku", "手四"), 72},
    {TrNoop("Yaku", "はねけん"), 84},
    {TrNoop("Yaku", "一二四"), 96},
    {TrNoop("Yaku", "四三"), 240},
}};

}  // namespace

std::string TeyakuNameReturn(int index) {
    if (index < 0 || index >= kTeyakuKinds) Fatal("エラー発生");
    // The stored name is looked up under the same "Yaku" context it was listed with.
    return Tr("Yaku", kTeyakuKindTable[index].name.data());
}

int TeyakuValue(int index) {
    if (index < 0 || index >= kTeyakuKinds) return 0;
    return kTeyakuKindTable[index].value;
}

}  // namespace hana
