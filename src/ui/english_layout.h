#pragma once

class QWidget;

namespace hana {

class Form1;
class MonthResult;
class TeyakuKoukai;

// The windows are laid out in fixed pixels for the Japanese texts. Where an English text
// needs more room, these widen that window in English only; in Japanese they do nothing,
// so the Japanese layout stays as it is to the pixel.

// Opens a column of `by` pixels at x = `at`: every child of the window that starts at or
// right of it moves right, every child that straddles it grows, and so does the window.
void OpenColumn(QWidget* window, int at, int by);

void EnglishLayout(Form1& form);
void EnglishLayout(MonthResult& window);
void EnglishLayout(TeyakuKoukai& window);
// OpenColumn in English only: the settings' check boxes, the field level's line.
void EnglishOpenColumn(QWidget* window, int at, int by);
// The records room: the yaku names and the buttons.
void EnglishRecordRoomLayout(QWidget* room);
// The display speed: "Fast" and "Slow" at the ends of the bar, the caption over it.
void EnglishSokudoLayout(QWidget* dialog);

}  // namespace hana
