/*
 * Shows the about window, a fixed-size dialog holding one text label and an O.K. button that
 * accepts it.
 */
#include "ui/ver_info.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/dialog_frame.h"
#include "ui/fonts.h"

namespace hana {

VerInfo::VerInfo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("VerInfo", "バージョン情報"));
    FixDialog(this, 245, 145);

    auto* label =
        new QLabel(QCoreApplication::translate("VerInfo", "すもらき for Win   Ver1.0"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(NominalFont(kMincho, 12, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlMove(label, 180, 25, 30, 15);

    auto* ok = new QPushButton(QStringLiteral("O.K."), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(NominalFont(kGothic, 11, false));
    ok->setDefault(true);
    ControlMove(ok, 75, 25, 85, 105);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The dialog lives on the stack: exec blocks until O.K. accepts it, and the dialog is destroyed on
// return.
void set_VerInfo(QWidget* parent) {
    VerInfo dialog(parent);
    dialog.exec();
}

}  // namespace hana
