#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace hana {

// The face names the layout uses.
inline const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
// The table's one button: the fixed-pitch Gothic, the face the menu bar's Japanese
// already opened, so that starting the table opens no third font file.
inline const QString kButtonGothic = QStringLiteral("ＭＳ ゴシック");

// Maps the layout's face names to the installed IPA faces. Call before any widget exists.
void InstallFonts();

// Twips per pixel of the primary screen: 15 at 96 dots per inch.
double TwipsPerPixel();

// N x twips / 15, cut to whole points unless `exact`.
double NominalSize(double n, double twips, bool exact);

// A nominal size N for a 15-twip screen, scaled to this screen: N x t / 15 points,
// cut to whole points unless `exact`.
QFont NominalFont(const QString& face, double n, bool bold, bool exact = false);

// Places a control in pixels: width, height, left, top.
void ControlMove(QWidget* control, int width, int height, int left, int top);

}  // namespace hana
