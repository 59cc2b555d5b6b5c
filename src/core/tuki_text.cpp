#include "core/tuki_text.h"

#include <array>

#include "lang/tr.h"

namespace hana {

namespace {

// One text a month, so that a translation may name the month instead of numbering it.
constexpr std::array<const char*, 13> kTukiTexts{
    TrNoop("Month", "0月"),  TrNoop("Month", "1月"),  TrNoop("Month", "2月"),
    TrNoop("Month", "3月"),  TrNoop("Month", "4月"),  TrNoop("Month", "5月"),
    TrNoop("Month", "6月"),  TrNoop("Month", "7月"),  TrNoop("Month", "8月"),
    TrNoop("Month", "9月"),  TrNoop("Month", "10月"), TrNoop("Month", "11月"),
    TrNoop("Month", "12月"),
};

}  // namespace

std::string TukiText(int month) {
    if (month < 0 || month > 12) return std::to_string(month) + "月";
    return Tr("Month", kTukiTexts[static_cast<std::size_t>(month)]);
}

}  // namespace hana
