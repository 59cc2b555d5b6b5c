/*
 * Gives a dialog a fixed size and a title bar without window buttons, and centres it on the
 * primary screen; without a primary screen it is not moved.
 */
#include "ui/dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace hana {

void FixDialog(QDialog* dialog, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // A 230-wide dialog on a 1920-wide screen at x 0 goes to x 845.
        dialog->move(area.left() + (area.width() - width) / 2,
                     area.top() + (area.height() - height) / 2);
    }
}

}  // namespace hana
