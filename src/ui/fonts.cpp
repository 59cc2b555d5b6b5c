#include "ui/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace hana {

void InstallFonts() {
    QFont::insertSubstitutions(kMincho, {QStringLiteral("IPAPMincho")});
    QFont::insertSubstitutions(kGothic, {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(kButtonGothic, {QStringLiteral("IPAGothic")});
}

double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double NominalSize(double n, double twips, bool exact) {
    const double size = n * twips / 15.0;
    return exact ? size : std::floor(size + 1e-9);  // 16 x 15 / 15 must stay 16
}

QFont NominalFont(const QString& face, double n, bool bold, bool exact) {
    const double size = std::max(1.0, NominalSize(n, TwipsPerPixel(), exact));
    // Asked for by the installed face that stands in for it: a face name no font carries
    // sends Qt through a sort of every installed font for fallbacks before it tries the
    // substitute, a tenth of the whole start-up (asking whether the named face exists
    // costs as much again).
    QFont font(QFont::substitute(face));
    font.setPointSizeF(size);
    font.setBold(bold);
    // Outlines are drawn as designed, not hinted: hinting a CJK face first analyses it at
    // every size, which cost a tenth of the whole start-up, and at these sizes, smoothed,
    // the letters look the same.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void ControlMove(QWidget* control, int width, int height, int left, int top) {
    control->setGeometry(left, top, width, height);
}

}  // namespace hana
