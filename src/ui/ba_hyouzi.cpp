/*
 * Builds the fixed-size field state dialog, which has the field name in brackets, a "do not show
 * again" box and a default O.K. button that accepts it. The caller reads DoNotShowAgain after the
 * dialog closes.
 */
#include "ui/ba_hyouzi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/dialog_frame.h"
#include "ui/english_layout.h"
#include "ui/fonts.h"

namespace hana {

BaHyouzi::BaHyouzi(const QString& baName, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("BaHyouzi", "場の状態"));
    FixDialog(this, 230, 115);

    // This window keeps its font sizes exactly as scaled, fractions included.
    auto* label = new QLabel(QCoreApplication::translate("BaHyouzi", "「%1」").arg(baName), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(NominalFont(kMincho, 14, true, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // ControlMove takes width, height, left and top in that order, so this label is 177 by 25 at
    // (20, 15).
    ControlMove(label, 177, 25, 20, 15);

    check_ = new QCheckBox(
        QCoreApplication::translate("BaHyouzi", "今後、このウインドウは表示しない"), this);
    check_->setObjectName(QStringLiteral("Check1"));
    check_->setFont(NominalFont(kGothic, 10, false, true));
    ControlMove(check_, 210, 25, 15, 45);

    auto* ok = new QPushButton(QStringLiteral("O.K."), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(NominalFont(kGothic, 13, false, true));
    ok->setDefault(true);
    ControlMove(ok, 90, 30, 70, 75);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // In English only, the label and the check box, which both straddle x 190, grow by 40 pixels
    // and the window widens with them. O.K. ends at 160, so it stays where it is.
    EnglishOpenColumn(this, 190, 40);
    // Space dismisses the window from O.K.; it must not switch the window off for good.
    ok->setFocus(Qt::OtherFocusReason);
}

bool BaHyouzi::DoNotShowAgain() const {
    return check_->isChecked();
}

}  // namespace hana
