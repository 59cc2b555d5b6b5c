#include "core/fuda_name.h"

#include <array>

#include "core/cards.h"

namespace hana {

namespace {

// By card code: month by month, the rank order of the card sheet.
constexpr std::array<std::string_view, kDeckSize> kFudaNames = {
    "松に鶴",       "松に赤短",   "松のカス",   "松のカス",    //
    "梅に鶯",       "梅に赤短",   "梅のカス",   "梅のカス",    //
    "桜に幕",       "桜に赤短",   "桜のカス",   "桜のカス",    //
    "藤に不如帰",   "藤に短冊",   "藤のカス",   "藤のカス",    //
    "菖蒲に八橋",   "菖蒲に短冊", "菖蒲のカス", "菖蒲のカス",  //
    "牡丹に蝶",     "牡丹に青短", "牡丹のカス", "牡丹のカス",  //
    "萩に猪",       "萩に短冊",   "萩のカス",   "萩のカス",    //
    "芒に月",       "芒に雁",     "芒のカス",   "芒のカス",    //
    "菊に盃",       "菊に青短",   "菊のカス",   "菊のカス",    //
    "紅葉に鹿",     "紅葉に青短", "紅葉のカス", "紅葉のカス",  //
    "柳に小野道風", "柳に燕",     "柳に短冊",   "柳のカス",    //
    "桐に鳳凰",     "桐のカス",   "桐のカス",   "桐のカス",    //
};

}  // namespace

std::string_view FudaName(int code) {
    if (code < 0 || code >= kDeckSize) return {};
    return kFudaNames[static_cast<std::size_t>(code)];
}

}  // namespace hana
