#include "ui/oya_kime.h"

#include <QLabel>
#include <QPalette>

#include "core/colors.h"
#include "ui/dialog_frame.h"
#include "ui/fonts.h"
#include "ui/fuda_box.h"

namespace hana {

OyaKime::OyaKime(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("親決め"));
    FixDialog(this, 400, 430);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("親決めを行います。札を一枚選んでください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(NominalFont(kMincho, 14, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlMove(Label1, 361, 25, 24, 15);

    for (int i = 0; i < 4; ++i) {
        Fuda[i] = new FudaBox(i, ToQColor(kBlack), this);
        Fuda[i]->setObjectName(QStringLiteral("Fuda(%1)").arg(i));
        Fuda[i]->move(30, 50 + 90 * i);
        Fuda[i]->SetBoxSize(60, 80);
        connect(Fuda[i], &FudaBox::clicked, this, [this](int index) {
            if (picked_ != -1) return;
            picked_ = index;
            for (FudaBox* card : Fuda) card->setEnabled(false);
            emit picked(index);
        });

        Player[i] = new QLabel(this);
        Player[i]->setObjectName(QStringLiteral("Player(%1)").arg(i));
        Player[i]->setFont(NominalFont(kMincho, 16, true));
        Player[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ControlMove(Player[i], 250, 25, 110, 80 + 90 * i);
    }
}

void OyaKime::FudaShow(int index, int code) {
    Fuda.at(index)->DrawFuda(code, QPoint(0, 0));
    Fuda.at(index)->Refresh();
}

void OyaKime::SetPlayer(int index, const QString& name) {
    Player.at(index)->setText(name);
}

}  // namespace hana
