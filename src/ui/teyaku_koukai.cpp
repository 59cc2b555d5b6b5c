/*
 * Builds the fixed-size teyaku dialog from labels and buttons placed at set coordinates. The
 * constructor creates every widget once and stores them in the public arrays. Layout must come
 * after it: each call repaints every cell, header and total from a TeyakuHyou and shows the
 * buttons again. The buttons can be hidden apart from the table with SetButtonsVisible.
 */
#include "ui/teyaku_koukai.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "ui/dialog_frame.h"
#include "ui/english_layout.h"
#include "ui/fonts.h"
#include "ui/fuda_box.h"
#include "ui/help_call.h"
#include "ui/names.h"

namespace hana {

namespace {

// The dialog's background; the cells sit on the lighter kCellColor.
constexpr Rgb kWindowColor{255, 192, 128};
constexpr Rgb kCellColor{255, 224, 192};

// The parent owns the label, so nothing here deletes it.
QLabel* MakeLabel(QWidget* parent, const QString& name, double n, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(NominalFont(kMincho, n, bold));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A cell: a centred label with a one-pixel border on the cells' colour. Neighbouring
// cells overlap by a pixel, so their borders fall on one line.
void Paint(QLabel* cell, const TeyakuCell& value) {
    const QColor text = ToQColor(value.colour);
    const QColor back = ToQColor(kCellColor);
    cell->setText(QString::fromStdString(value.text));
    // Only the text colour comes from the cell's value; the background is always kCellColor, with
    // a black border.
    cell->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; background-color: %1; "
                                       "color: %2; }")
                            .arg(back.name(), text.name()));
}

}  // namespace

TeyakuKoukai::TeyakuKoukai(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("TeyakuKoukai", "手役"));
    FixDialog(this, 450, 240);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a primary screen the window keeps Qt's default position.
        move(screen->geometry().topLeft() + QPoint(50, 90));
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(kWindowColor));
    setPalette(palette);
    // Without this the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    QLabel* caption = MakeLabel(this, QStringLiteral("Caption"), 12, true);
    caption->setText(QCoreApplication::translate("TeyakuKoukai", "手役"));
    ControlMove(caption, 50, 17, 50, 10);
    for (int i = 0; i < 3; ++i) {
        Label1[i] = MakeLabel(this, QStringLiteral("Label1(%1)").arg(i), 11, true);
        ControlMove(Label1[i], 100, 17, 120 + 100 * i, 10);
    }

    // k runs row by row, so k = row × kTeyakuColumns + column. Cells are 100×22 but placed every
    // 99 and 21 pixels, which makes neighbours overlap by one pixel: column 1 of row 1 sits at x
    // 119, y 51.
    for (int k = 0; k < kTeyakuRows * kTeyakuColumns; ++k) {
        Cells[k] = MakeLabel(this, QStringLiteral("Cells(%1)").arg(k), 11, true);
        ControlMove(Cells[k], 100, 22, 20 + 99 * (k % kTeyakuColumns),
                    30 + 21 * (k / kTeyakuColumns));
    }

    // The line beside the name column, drawn over the cells' borders.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    // The line is created after the cells, so Qt stacks it above them.
    ControlMove(line, 1, 43, 119, 8);

    QLabel* total = MakeLabel(this, QStringLiteral("TotalCaption"), 12, true);
    total->setText(QCoreApplication::translate("TeyakuKoukai", "合計"));
    ControlMove(total, 40, 20, 85, 167);
    for (int i = 0; i < 3; ++i) {
        TeyakuScore[i] = MakeLabel(this, QStringLiteral("TeyakuScore(%1)").arg(i), 12, true);
        ControlMove(TeyakuScore[i], 75, 23, 135 + 100 * i, 163);
    }

    OkButton = new QPushButton(QStringLiteral("O.K."), this);
    OkButton->setObjectName(QStringLiteral("Command1"));
    OkButton->setFont(NominalFont(kGothic, 12, false));
    // Enter presses O.K.; the help button's autoDefault is off, so focusing it does not take
    // Enter.
    OkButton->setDefault(true);
    ControlMove(OkButton, 80, 30, 180, 195);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    HelpButton = new QPushButton(QCoreApplication::translate("TeyakuKoukai", "ヘルプ"), this);
    HelpButton->setObjectName(QStringLiteral("Command2"));
    HelpButton->setFont(NominalFont(kGothic, 9, false));
    HelpButton->setAutoDefault(false);
    ControlMove(HelpButton, 60, 25, 290, 200);
    connect(HelpButton, &QPushButton::clicked, this, [] { HelpCall(kHelpTeyaku); });
    EnglishLayout(*this);
}

void TeyakuKoukai::Layout(const TeyakuHyou& hyou) {
    // Amount cells carry their row's teyaku and their player as the description, for
    // whoever hears a cell alone.
    for (int k = 0; k < kTeyakuRows * kTeyakuColumns; ++k) {
        Paint(Cells[k], hyou.Cells[k]);
        // This reads the text Paint has just set, so the tooltip follows the current table.
        if (k % kTeyakuColumns == 0) Cells[k]->setToolTip(YakuGloss(Cells[k]->text()));
        const int row = k / kTeyakuColumns;
        const int column = k % kTeyakuColumns;
        // A row's teyaku name is the text of its column-0 cell.
        const std::string& teyaku = hyou.Cells[row * kTeyakuColumns].text;
        // Column 0 and rows with no name get an empty description. Otherwise column c pairs the
        // row's name with player name Label1[c − 1]; for column 2 that is Label1[1].
        Cells[k]->setAccessibleDescription(
            column == 0 || teyaku.empty()
                ? QString()
                : QCoreApplication::translate("TeyakuKoukai", "%1、%2")
                      .arg(QString::fromStdString(teyaku),
                           QString::fromStdString(hyou.Label1[column - 1])));
    }
    for (int i = 0; i < 3; ++i) {
        Label1[i]->setText(QString::fromStdString(hyou.Label1[i]));
        Paint(TeyakuScore[i], hyou.TeyakuScore[i]);
        TeyakuScore[i]->setAccessibleDescription(
            QCoreApplication::translate("TeyakuKoukai", "手役の合計、%1")
                .arg(QString::fromStdString(hyou.Label1[i])));
    }
    SetButtonsVisible(true);
}

void TeyakuKoukai::SetButtonsVisible(bool visible) {
    OkButton->setVisible(visible);
    HelpButton->setVisible(visible);
}

}  // namespace hana
