#pragma once

#include <QImage>

namespace hana::cardgen {

// The dealer's seal, 31 x 33 at scale 1, on a transparent ground.
QImage OyaMark(int scale);

}  // namespace hana::cardgen
