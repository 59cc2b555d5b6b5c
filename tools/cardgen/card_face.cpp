#include "draw_kit.h"
#include "months.h"

namespace hana::cardgen {

void DrawCardFace(QPainter& p, int code) {
    using MonthArt = void (*)(QPainter&, int);
    static constexpr MonthArt kMonths[12] = {DrawMatsu, DrawUme,    DrawSakura, DrawFuji,
                                             DrawAyame, DrawBotan,  DrawHagi,   DrawSusuki,
                                             DrawKiku,  DrawMomiji, DrawYanagi, DrawKiri};
    // Real cards show a thin black edge where the backing paper folds round the face.
    p.fillRect(QRectF(0, 0, kCardW, kCardH), ink::kBlack);
    p.save();
    const QPainterPath face = FacePath();
    p.setClipPath(face);
    p.fillPath(face, ink::kPaper);
    kMonths[code / 4](p, code % 4);
    p.restore();
}

}  // namespace hana::cardgen
