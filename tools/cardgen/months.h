// One drawing function per month; each draws the card of the given rank (0..3) over the
// plain paper face, in 60 x 80 units, already clipped to the face.
#pragma once

#include <QPainter>

namespace hana::cardgen {

void DrawMatsu(QPainter& p, int rank);   // 1: pine
void DrawUme(QPainter& p, int rank);     // 2: plum
void DrawSakura(QPainter& p, int rank);  // 3: cherry
void DrawFuji(QPainter& p, int rank);    // 4: wisteria
void DrawAyame(QPainter& p, int rank);   // 5: iris
void DrawBotan(QPainter& p, int rank);   // 6: peony
void DrawHagi(QPainter& p, int rank);    // 7: bush clover
void DrawSusuki(QPainter& p, int rank);  // 8: pampas grass
void DrawKiku(QPainter& p, int rank);    // 9: chrysanthemum
void DrawMomiji(QPainter& p, int rank);  // 10: maple
void DrawYanagi(QPainter& p, int rank);  // 11: willow
void DrawKiri(QPainter& p, int rank);    // 12: paulownia

// The whole card with code 0..47: black edge, paper face and the month's art.
void DrawCardFace(QPainter& p, int code);

}  // namespace hana::cardgen
