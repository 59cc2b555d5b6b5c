#pragma once

#include <functional>

namespace hana {

// Help topics opened by context number; 0 opens the contents.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpTeyaku = 12;
inline constexpr int kHelpDekiyaku = 13;
inline constexpr int kHelpMonthResult = 24;

// The program installs the help viewer here; until then a help call shows nothing.
void SetHelpHandler(std::function<void(int context)> handler);
void HelpCall(int context);

}  // namespace hana
