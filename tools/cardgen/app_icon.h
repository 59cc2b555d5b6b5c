// The menu and window icon of the game: three of our card faces fanned as in a hand, and
// at small sizes a single card drawn simply enough to read.
#pragma once

#include <QImage>

namespace hana::cardgen {

inline constexpr int kLargestSmallIcon = 48;

// A square icon of size x size pixels with a transparent background.
QImage AppIcon(int size);

}  // namespace hana::cardgen
