/*
 * Runs the dealer-deciding dialog: four card boxes in a column, each with a name label to its
 * right. A card is chosen by mouse click or by marking it from the keyboard. Pick records only the
 * first choice, disables all the cards and emits picked. The caller then reveals the faces with
 * FudaShow and the names with SetPlayer.
 */
#include "ui/oya_kime.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

#include "core/colors.h"
#include "core/fuda_name.h"
#include "ui/dialog_frame.h"
#include "ui/fonts.h"
#include "ui/fuda_box.h"
#include "ui/names.h"
#include "ui/text.h"

namespace hana {

OyaKime::OyaKime(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("OyaKime", "親決め"));
    FixDialog(this, 400, 430);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    Label1 = new QLabel(
        QCoreApplication::translate("OyaKime", "親決めを行います。札を一枚選んでください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(NominalFont(kMincho, 14, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlMove(Label1, 361, 25, 24, 15);

    for (int i = 0; i < 4; ++i) {
        Fuda[i] = new FudaBox(i, ToQColor(kBlack), this);
        Fuda[i]->setObjectName(QStringLiteral("Fuda(%1)").arg(i));
        // Cards are spaced 90 pixels apart from y = 50, and each name label sits 30 pixels below
        // its card's top.
        Fuda[i]->move(30, 50 + 90 * i);
        Fuda[i]->SetBoxSize(60, 80);
        Fuda[i]->SetPlace(QCoreApplication::translate("OyaKime", "親決めの札%1").arg(i + 1));
        // Until FudaShow runs, each box is spoken as a face-down card.
        Fuda[i]->SetSpoken(SpokenFaceDown());
        connect(Fuda[i], &FudaBox::clicked, this, &OyaKime::Pick);
        // Pointing the mouse at any card drops the keyboard mark, so mouse and keyboard never
        // leave two cards marked.
        connect(Fuda[i], &FudaBox::hovered, this, [this] { MarkCard(-1); });

        Player[i] = new QLabel(this);
        Player[i]->setObjectName(QStringLiteral("Player(%1)").arg(i));
        Player[i]->setFont(NominalFont(kMincho, 16, true));
        Player[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ControlMove(Player[i], 250, 25, 110, 80 + 90 * i);
    }
}

void OyaKime::Pick(int index) {
    // Only the first pick counts; later clicks and keys do nothing here.
    if (picked_ != -1) return;
    picked_ = index;
    // The mark is cleared before the cards are disabled and the choice is announced.
    MarkCard(-1);
    for (FudaBox* card : Fuda) card->setEnabled(false);
    emit picked(index);
}

void OyaKime::MarkCard(int index) {
    marked_ = index;
    for (int i = 0; i < 4; ++i) Fuda[i]->SetFocusMark(i == index);
    // A negative index clears every mark and leaves focus where it is.
    if (index >= 0) Fuda[index]->setFocus(Qt::OtherFocusReason);
}

bool OyaKime::focusNextPrevChild(bool next) {
    Q_UNUSED(next);
    // Returning false stops Qt from moving focus on Tab and Backtab, so those keys reach
    // keyPressEvent and move the mark instead.
    return false;
}

void OyaKime::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (picked_ != -1) {
        // After the pick every key goes to QDialog's own handling, where Escape ends in the empty
        // reject().
        QDialog::keyPressEvent(event);
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        MarkCard(key - Qt::Key_1);
    } else if (key == Qt::Key_Down || key == Qt::Key_Right || key == Qt::Key_Tab) {
        // Wraps around, so from card 3 the next is 0; with nothing marked, the first press marks
        // card 0.
        MarkCard(marked_ < 0 ? 0 : (marked_ + 1) % 4);
    } else if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Backtab) {
        // Adding 3 modulo 4 steps back by one: from card 0 it goes to card 3.
        MarkCard(marked_ < 0 ? 0 : (marked_ + 3) % 4);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Repeats from a held key are ignored, so one long press cannot first mark a card and then
        // pick it.
        if (event->isAutoRepeat()) return;
        if (marked_ < 0) {
            // With nothing marked, Enter only marks card 0; a second press picks it.
            MarkCard(0);
        } else {
            Pick(marked_);
        }
    } else {
        QDialog::keyPressEvent(event);
    }
}

void OyaKime::FudaShow(int index, int code) {
    // at() throws std::out_of_range for an index outside 0 to 3.
    Fuda.at(index)->DrawFuda(code, QPoint(0, 0));
    Fuda.at(index)->SetShownCard(code);
    Fuda.at(index)->SetSpoken(CardName(code));
    Fuda.at(index)->Refresh();
}

void OyaKime::SetPlayer(int index, const QString& name) {
    Player.at(index)->setText(name);
}

}  // namespace hana
