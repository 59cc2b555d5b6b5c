/*
 * Builds and fills the month result dialog from a MonthResultSheet. The constructor lays out a
 * fixed grid of bordered label cells, at least 13 yaku rows deep. Fill then writes the sheet's
 * texts, red marks and accessible descriptions into the cells and chooses which lower button
 * shows. Each lower button stores its choice in pressed_ and accepts, so a caller runs exec() and
 * then reads Pressed(). The empty reject() leaves those buttons as the only way to close the
 * window.
 */
#include "ui/month_result.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "ui/english_layout.h"
#include "ui/fonts.h"
#include "ui/fuda_box.h"
#include "ui/help_call.h"
#include "ui/names.h"
#include "ui/text.h"

namespace hana {

namespace {

// The yaku table's least number of rows; a sheet with more rows makes the window taller.
constexpr int kTableRows = 13;
// Vertical pixels between yaku rows, and how far everything below the table moves for each extra
// row.
constexpr int kRowStep = 21;
const QColor kWindowColour(255, 192, 128);

// The text is marked for extraction with QT_TRANSLATE_NOOP at the call and translated here at run
// time, in the MonthResult context.
QLabel* Caption(QWidget* parent, const char* text, double size, int w, int h, int left, int top) {
    auto* label = new QLabel(QCoreApplication::translate("MonthResult", text), parent);
    label->setFont(NominalFont(kMincho, size, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlMove(label, w, h, left, top);
    return label;
}

// The cells keep a black border whatever the colour of their text.
QString CellStyle(const QColor& text) {
    return QStringLiteral("QLabel { border: 1px solid black; background-color: %1; color: %2; }")
        .arg(ToQColor(TableColor).name(), text.name());
}

// A bordered, centred cell on the table colour.
QLabel* Cell(QWidget* parent, const QString& name, bool bold, int w, int h, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(NominalFont(kMincho, 11, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(CellStyle(Qt::black));
    ControlMove(label, w, h, left, top);
    return label;
}

void SetCell(QLabel* label, const ResultCell& cell) {
    label->setText(Text(cell.text));
    // Only the text colour changes: red where the cell is flagged, else black. The border and
    // background come from CellStyle.
    label->setStyleSheet(CellStyle(cell.red ? kResultRed : QColor(Qt::black)));
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, double size, int w, int h,
                    int left, int top) {
    auto* button = new QPushButton(QCoreApplication::translate("MonthResult", text), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setFont(NominalFont(kGothic, size, false));
    ControlMove(button, w, h, left, top);
    return button;
}

}  // namespace

MonthResult::MonthResult(const MonthResultSheet& sheet, QWidget* parent) : QDialog(parent) {
    // A title bar with no system buttons; together with the empty reject(), neither the close box
    // nor Escape dismisses the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QCoreApplication::translate("MonthResult", "月の結果"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);

    // Fill indexes the cells by sheet row, so the layout must make at least sheet.rows.size()
    // rows; 13 stays the floor for short months.
    MonthResultLayout(std::max<int>(kTableRows, static_cast<int>(sheet.rows.size())),
                      sheet.playerNames);
    // Runs on the finished widgets, before Fill puts the sheet's texts in.
    EnglishLayout(*this);
    Fill(sheet);
}

void MonthResult::MonthResultLayout(int rows, const std::array<std::string, kPlayers>& names) {
    // Everything below the yaku table moves down with the rows added to it.
    const int shift = kRowStep * (rows - kTableRows);
    // With 15 rows the shift is 21 × 2 = 42, so the window is 495 by 487; with 13 or fewer rows it
    // is 495 by 445.
    setFixedSize(495, 445 + shift);
    // Without a primary screen the window stays where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft() + QPoint(5, 15));
    }

    for (int i = 0; i < kPlayers; ++i) {
        auto* label = new QLabel(Text(names[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(NominalFont(kMincho, 12, true));
        label->setAlignment(Qt::AlignCenter);
        // The first name is wider and starts further left; player 1 starts at x = 205 and each
        // later player 105 pixels to the right.
        if (i == 0) {
            ControlMove(label, 95, 15, 83, 15);
        } else {
            ControlMove(label, 78, 15, 100 + 105 * i, 15);
        }
        Label1[i] = label;
        TorifudaScore[i] =
            Cell(this, QStringLiteral("TorifudaScore_%1").arg(i), true, 107, 22, 78 + 106 * i, 40);
    }
    Caption(this, QT_TRANSLATE_NOOP("MonthResult", "取札点数"), 11, 80, 15, 10, 43);
    Caption(this, QT_TRANSLATE_NOOP("MonthResult", "出来役"), 11, 55, 35, 20, 73);

    DekiyakuCells.clear();
    // Five cells per row, numbered k = 5 × row + column: k = 7 is column 2 of row 1, at top 70 +
    // 21 = 91. Columns 0 to 2 line up under the players' score cells, column 3 holds the yaku
    // name, and column 4 is given zero width.
    for (int k = 0; k < rows * 5; ++k) {
        const int column = k % 5;
        const int top = 70 + kRowStep * (k / 5);
        const QString name = QStringLiteral("DekiyakuCells_%1").arg(k);
        QLabel* cell = nullptr;
        if (column < 3) {
            cell = Cell(this, name, true, 107, 22, 78 + 106 * column, top);
        } else if (column == 3) {
            cell = Cell(this, name, true, 77, 22, 396, top);
        } else {
            cell = Cell(this, name, false, 0, 22, 472, top);
        }
        // Every cell starts as a dash, so any cell that Fill does not write keeps showing it.
        cell->setText(QStringLiteral("-"));
        DekiyakuCells.push_back(cell);
    }

    for (int i = 0; i < kPlayers; ++i) {
        Score[i] =
            Cell(this, QStringLiteral("Score_%1").arg(i), true, 107, 22, 78 + 106 * i, 360 + shift);
        ProgressScore[i] = Cell(this, QStringLiteral("ProgressScore_%1").arg(i), false, 107, 22,
                                78 + 106 * i, 406 + shift);
    }
    Caption(this, QT_TRANSLATE_NOOP("MonthResult", "今月の得点"), 10, 80, 15, 5, 365 + shift);
    Caption(this, QT_TRANSLATE_NOOP("MonthResult", "ここまでの合計"), 10, 54, 33, 20, 403 + shift);

    auto* line = new QWidget(this);
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    // A one-pixel black rule between this month's scores and the running totals.
    ControlMove(line, 401, 1, 0, 396 + shift);

    // Hidden; Fill gives it the sheet's end flag text.
    EndFlag = new QLabel(this);
    EndFlag->setObjectName(QStringLiteral("EndFlag"));
    EndFlag->hide();

    HelpButton = Button(this, "HelpButton", QT_TRANSLATE_NOOP("MonthResult", "ヘルプ"), 10, 60, 23,
                        415, 366 + shift);
    Command1 = Button(this, "Command1", QT_TRANSLATE_NOOP("MonthResult", "次の月"), 11, 75, 30, 410,
                      401 + shift);
    // Placed over Command1; only one of the two is visible, and Fill chooses it from
    // sheet.lastMonth.
    Command2 = Button(this, "Command2", QT_TRANSLATE_NOOP("MonthResult", "ゲーム終了"), 10, 93, 30,
                      400, 401 + shift);
    Command1->setDefault(true);
    Command2->hide();

    connect(HelpButton, &QPushButton::clicked, this, [] { HelpCall(kHelpMonthResult); });
    // pressed_ is set before accept(), so it is ready when exec() returns to the caller.
    connect(Command1, &QPushButton::clicked, this, [this] {
        pressed_ = MonthResultButton::NextMonth;
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        pressed_ = MonthResultButton::GameEnd;
        accept();
    });
}

void MonthResult::Fill(const MonthResultSheet& sheet) {
    // Replaces the generic title set in the constructor.
    setWindowTitle(Text(sheet.caption));
    // A cell reads as its text; its row and player come with it as the description, so
    // that an amount heard alone still says what it is.
    const auto about = [&sheet](const QString& row, int player) {
        return QCoreApplication::translate("MonthResult", "%1、%2")
            .arg(row, Text(sheet.playerNames[player]));
    };
    for (int i = 0; i < kPlayers; ++i) {
        SetCell(TorifudaScore[i], sheet.torifudaScore[i]);
        SetCell(Score[i], sheet.score[i]);
        SetCell(ProgressScore[i], sheet.progressScore[i]);
        TorifudaScore[i]->setAccessibleDescription(
            about(QCoreApplication::translate("MonthResult", "取札点数"), i));
        Score[i]->setAccessibleDescription(
            about(QCoreApplication::translate("MonthResult", "今月の得点"), i));
        ProgressScore[i]->setAccessibleDescription(
            about(QCoreApplication::translate("MonthResult", "ここまでの合計"), i));
    }
    for (std::size_t n = 0; n < sheet.rows.size(); ++n) {
        const MonthResultRow& row = sheet.rows[n];
        for (int c = 0; c < kPlayers; ++c) {
            // Row n's cells start at 5 × n: columns 0 up to kPlayers − 1 take each player's
            // amount, and column 3 takes the row's name.
            SetCell(DekiyakuCells[5 * n + c], row.amounts[c]);
            DekiyakuCells[5 * n + c]->setAccessibleDescription(about(Text(row.name), c));
        }
        DekiyakuCells[5 * n + 3]->setText(Text(row.name));
        // YakuGloss matches the name as shown in the current language; where there is no gloss the
        // tooltip is empty.
        DekiyakuCells[5 * n + 3]->setToolTip(YakuGloss(Text(row.name)));
    }
    // fromLatin1 means the characters from EndFlagText are read as Latin-1.
    EndFlag->setText(QString::fromLatin1(EndFlagText(sheet.endFlag)));
    // Exactly one of the two buttons shows, and that one becomes the default, so Enter presses it.
    Command1->setVisible(!sheet.lastMonth);
    Command2->setVisible(sheet.lastMonth);
    (sheet.lastMonth ? Command2 : Command1)->setDefault(true);
}

}  // namespace hana
