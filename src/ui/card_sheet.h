#pragma once

#include <QImage>
#include <QRect>

namespace hana {

inline constexpr int kFudaW = 60;
inline constexpr int kFudaH = 80;

// The card faces, 12 months across by 4 ranks down, at 1x and at 2x for dense screens.
class CardSheet {
  public:
    // scale 1: 720 x 320; scale 2: 1440 x 640. Loaded once, opaque RGB32.
    static const QImage& Image(int scale);
    // The sheet for drawing at this device pixel ratio: 1x only where it copies 1:1.
    static int ScaleFor(double devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }
    // Card c's rectangle in the sheet of that scale.
    static QRect FudaRect(int code, int scale) {
        return QRect((code / 4) * kFudaW * scale, (code % 4) * kFudaH * scale, kFudaW * scale,
                     kFudaH * scale);
    }
    // The dealer mark, 31 x 33 at scale 1.
    static const QImage& OyaMarkImage(int scale);
};

}  // namespace hana
