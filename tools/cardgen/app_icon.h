// The menu icon of the installed game: three of our card faces fanned as in a hand.
#pragma once

#include <QImage>

namespace hana::cardgen {

// A square icon of size x size pixels with a transparent background.
QImage AppIcon(int size);

}  // namespace hana::cardgen
