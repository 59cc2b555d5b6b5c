/*
 * Maps card codes 0..47 to names through one table, four entries a month in rank order, so the
 * entry at code c belongs to month c / 4 and rank c % 4. FudaName hands out the table entry
 * itself; FudaNameText looks the same entry up through Tr under the "Card" context, so both
 * functions agree on which name a code has. Both give an empty result for any code outside the
 * deck, the empty slot -1 included.
 */
#include "core/fuda_name.h"

#include <array>

#include "core/cards.h"
#include "lang/tr.h"

namespace hana {

namespace {

// By card code: month by month, the rank order of the card sheet.
constexpr std::array<std::string_view, kDeckSize> kFudaNames = {
    TrNoop("Card", "松に鶴"),       TrNoop("Card", "松に赤短"),
    TrNoop("Card", "松のカス"),     TrNoop("Card", "松のカス"),  //
    TrNoop("Card", "梅に鶯"),       TrNoop("Card", "梅に赤短"),
    TrNoop("Card", "梅のカス"),     TrNoop("Card", "梅のカス"),  //
    TrNoop("Card", "桜に幕"),       TrNoop("Card", "桜に赤短"),
    TrNoop("Card", "桜のカス"),     TrNoop("Card", "桜のカス"),  //
    TrNoop("Card", "藤に不如帰"),   TrNoop("Card", "藤に短冊"),
    TrNoop("Card", "藤のカス"),     TrNoop("Card", "藤のカス"),  //
    TrNoop("Card", "菖蒲に八橋"),   TrNoop("Card", "菖蒲に短冊"),
    TrNoop("Card", "菖蒲のカス"),   TrNoop("Card", "菖蒲のカス"),  //
    TrNoop("Card", "牡丹に蝶"),     TrNoop("Card", "牡丹に青短"),
    TrNoop("Card", "牡丹のカス"),   TrNoop("Card", "牡丹のカス"),  //
    TrNoop("Card", "萩に猪"),       TrNoop("Card", "萩に短冊"),
    TrNoop("Card", "萩のカス"),     TrNoop("Card", "萩のカス"),  //
    TrNoop("Card", "芒に月"),       TrNoop("Card", "芒に雁"),
    TrNoop("Card", "芒のカス"),     TrNoop("Card", "芒のカス"),  //
    TrNoop("Card", "菊に盃"),       TrNoop("Card", "菊に青短"),
    TrNoop("Card", "菊のカス"),     TrNoop("Card", "菊のカス"),  //
    TrNoop("Card", "紅葉に鹿"),     TrNoop("Card", "紅葉に青短"),
    TrNoop("Card", "紅葉のカス"),   TrNoop("Card", "紅葉のカス"),  //
    TrNoop("Card", "柳に小野道風"), TrNoop("Card", "柳に燕"),
    TrNoop("Card", "柳に短冊"),     TrNoop("Card", "柳のカス"),  //
    TrNoop("Card", "桐に鳳凰"),     TrNoop("Card", "桐のカス"),
    TrNoop("Card", "桐のカス"),     TrNoop("Card", "桐のカス"),  //
};

}  // namespace

// The range test must come first: -1 or 48 would index outside the 48-entry table.
std::string_view FudaName(int code) {
    if (code < 0 || code >= kDeckSize) return {};
    return kFudaNames[static_cast<std::size_t>(code)];
}

// The same guard as FudaName, so an empty std::string means no card.
std::string FudaNameText(int code) {
    if (code < 0 || code >= kDeckSize) return {};
    // Each name is a whole literal, so its view ends where the text does.
    return Tr("Card", kFudaNames[static_cast<std::size_t>(code)].data());
}

}  // namespace hana
