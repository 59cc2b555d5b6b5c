/*
 * Builds the records room as a modal dialog. The left half shows each seat's places, win rate,
 * total score and best and worst game; a black line divides it from the right half, a grid of yaku
 * counts per seat; erase, close and an optional review button sit below. set_RecordRoom reads the
 * statistics through a RecordRoomFile, then builds the room, fills it with RecordShow and runs it.
 * The constructor keeps each value label's pointer in values_ and counts_, and RecordShow only
 * sets their text, so it must follow construction. An erase that succeeds closes the room.
 */
#include "ui/record_room.h"
#include "ui/kifu_call.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

#include "ui/dialog_frame.h"
#include "ui/english_layout.h"
#include "ui/file_error_box.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/names.h"

namespace hana {

namespace {

// Row k of the yaku grid takes its name from entry k here, and its counts from counts_[p][k] and
// seat.YakuCounts[k], so the three must stay in the same order. The names are only marked for
// translation here and are translated under the "Yaku" context when the room is built.
constexpr std::array<const char*, kYakuRows> kYakuNames{
    QT_TRANSLATE_NOOP("Yaku", "五光"),   QT_TRANSLATE_NOOP("Yaku", "四光"),
    QT_TRANSLATE_NOOP("Yaku", "七短"),   QT_TRANSLATE_NOOP("Yaku", "青短"),
    QT_TRANSLATE_NOOP("Yaku", "赤短"),   QT_TRANSLATE_NOOP("Yaku", "素十六"),
    QT_TRANSLATE_NOOP("Yaku", "総八"),   QT_TRANSLATE_NOOP("Yaku", "二八"),
    QT_TRANSLATE_NOOP("Yaku", "飛込み"), QT_TRANSLATE_NOOP("Yaku", "抜け役"),
    QT_TRANSLATE_NOOP("Yaku", "三本"),   QT_TRANSLATE_NOOP("Yaku", "立三本"),
    QT_TRANSLATE_NOOP("Yaku", "二三本"), QT_TRANSLATE_NOOP("Yaku", "二立三本"),
    QT_TRANSLATE_NOOP("Yaku", "赤"),     QT_TRANSLATE_NOOP("Yaku", "短一"),
    QT_TRANSLATE_NOOP("Yaku", "十一"),   QT_TRANSLATE_NOOP("Yaku", "からす"),
    QT_TRANSLATE_NOOP("Yaku", "光一"),   QT_TRANSLATE_NOOP("Yaku", "喰付"),
    QT_TRANSLATE_NOOP("Yaku", "手四"),   QT_TRANSLATE_NOOP("Yaku", "はねけん"),
    QT_TRANSLATE_NOOP("Yaku", "一二四"), QT_TRANSLATE_NOOP("Yaku", "四三"),
};

// For the row titles, kFontA is used for indices 0 to 4 and kFontB for the rest. For the value
// labels, each row's font field decides.
constexpr double kFontA = 11;
constexpr double kFontB = 10;

// The index links the title label "Label1(index)" to values_[p][index] and to the value labels'
// object names. top is the y the title and the three values share.
struct Row {
    int index;  // of the title and value labels
    const char* title;
    int titleLeft;
    int top;
    double font;
};

// Indices 5 and 6 are skipped, so values_[p][5] and values_[p][6] stay null and RecordShow never
// touches them. Row 4's title starts five pixels further right than the others.
constexpr Row kRows[] = {
    {0, QT_TRANSLATE_NOOP("RecordRoom", "1着回数"), 10, 30, kFontA},
    {1, QT_TRANSLATE_NOOP("RecordRoom", "2着回数"), 10, 50, kFontA},
    {2, QT_TRANSLATE_NOOP("RecordRoom", "3着回数"), 10, 70, kFontA},
    {3, QT_TRANSLATE_NOOP("RecordRoom", "勝率  "), 10, 90, kFontA},
    {4, QT_TRANSLATE_NOOP("RecordRoom", "合計得点"), 15, 120, kFontB},
    {7, QT_TRANSLATE_NOOP("RecordRoom", "1ｹﾞｰﾑの最高点"), 10, 160, kFontB},
    {8, QT_TRANSLATE_NOOP("RecordRoom", "1ｹﾞｰﾑの最低点"), 10, 180, kFontB},
};

// Base object names of the value labels; Indexed turns them into names such as
// "com1TyakujunCount(3)".
constexpr const char* kValueNames[kPlayers] = {"myTyakujunCount", "com1TyakujunCount",
                                               "com2TyakujunCount"};
constexpr const char* kCountNames[kPlayers] = {"myDekiyakuCount", "com1DekiyakuCount",
                                               "com2DekiyakuCount"};
// These are the x positions of the three seat columns: 100 pixels apart left of the divider and 80
// apart in the yaku grid.
constexpr int kValueLeft[kPlayers] = {120, 220, 320};
constexpr int kCountLeft[kPlayers] = {495, 575, 655};

// Rows of dekiyaku, special yaku and teyaku, ten pixels apart between the groups.
constexpr int YakuRowTop(int k) {
    // Each group adds ten pixels to the 18-pixel row step. Row 0 is at 35 and row 1 at 53. The
    // first special row k sits at 45 + 18k, ten below where the dekiyaku formula would have put
    // it.
    return k < kDekiyakuKinds                   ? 35 + 18 * k
           : k < kDekiyakuKinds + kSpecialKinds ? 45 + 18 * k
                                                : 55 + 18 * k;
}

// The label belongs to parent, which deletes it, so no caller keeps ownership. The font is
// NominalFont, not bold, and the label is aligned top-left. ControlMove takes width, height, left
// and top in that order.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QString& face,
                  double n, int width, int height, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(NominalFont(face, n, false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlMove(label, width, height, left, top);
    return label;
}

// For example, ("Label1", 7) gives "Label1(7)".
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

}  // namespace

RecordRoom::RecordRoom(const std::array<std::string, kPlayers>& names, RecordRoomFile& file,
                       QWidget* parent)
    : QDialog(parent), file_(file) {
    setWindowTitle(QCoreApplication::translate("RecordRoom", "記録室"));
    FixDialog(this, 740, 520);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    // Without setAutoFillBackground, the Window colour set in the palette would not be painted
    // behind the children.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(palette);
    setAutoFillBackground(true);

    // Each name appears twice. Over the value columns it is at x 110, 200 and 290, named
    // PlayerName(0..2). Over the count columns it is at x 450, 550 and 650, named
    // PlayerName(3..5).
    for (int p = 0; p < kPlayers; ++p) {
        const QString name = QString::fromStdString(names[p]);
        MakeLabel(this, Indexed("PlayerName", p), name, kGothic, kFontA, 90, 25, 110 + 90 * p, 10);
        MakeLabel(this, Indexed("PlayerName", p + 3), name, kGothic, kFontA, 90, 15, 450 + 100 * p,
                  10);
    }
    for (const Row& row : kRows) {
        // For row 4, the title takes kFontA by its index while its values take the row's kFontB.
        MakeLabel(this, Indexed("Label1", row.index),
                  QCoreApplication::translate("RecordRoom", row.title), kGothic,
                  row.index <= 4 ? kFontA : kFontB, 105, 15, row.titleLeft, row.top);
        for (int p = 0; p < kPlayers; ++p) {
            // The value labels start empty; RecordShow gives them their text.
            values_[p][row.index] = MakeLabel(this, Indexed(kValueNames[p], row.index), QString(),
                                              kMincho, row.font, 90, 15, kValueLeft[p], row.top);
        }
    }

    // This one-pixel-wide black widget at x 410 is the divider between the seat figures and the
    // yaku names, which start at x 420.
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1"));
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    line->setAutoFillBackground(true);
    ControlMove(line, 1, 496, 410, 5);

    for (int k = 0; k < kYakuRows; ++k) {
        QLabel* name = MakeLabel(this, Indexed("YakuName", k),
                                 QCoreApplication::translate("Yaku", kYakuNames[k]), kGothic,
                                 kFontB, 75, 15, 420, YakuRowTop(k));
        name->setToolTip(YakuGloss(name->text()));
        for (int p = 0; p < kPlayers; ++p) {
            counts_[p][k] = MakeLabel(this, Indexed(kCountNames[p], k), QString(), kMincho, kFontB,
                                      80, 15, kCountLeft[p], YakuRowTop(k));
        }
    }

    // Neither button is auto-default, so focus alone does not make erase the button that Enter
    // presses.
    auto* erase = new QPushButton(QCoreApplication::translate("RecordRoom", "記録消去"), this);
    erase->setObjectName(QStringLiteral("Command2"));
    erase->setFont(NominalFont(kGothic, kFontA, false));
    erase->setAutoDefault(false);
    ControlMove(erase, 75, 25, 200, 400);
    auto* close = new QPushButton(QCoreApplication::translate("RecordRoom", "閉じる"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setFont(NominalFont(kGothic, kFontA, false));
    close->setAutoDefault(false);
    ControlMove(close, 75, 25, 300, 400);
    // A key pressed on arrival closes the room; it never starts the erase.
    close->setFocus(Qt::OtherFocusReason);

    // The review button exists only while a kifu handler is installed. It is placed left of erase,
    // and a click passes this room to KifuCall.
    if (KifuHandlerSet()) {
        auto* review = new QPushButton(QCoreApplication::translate("RecordRoom", "振り返り"), this);
        review->setObjectName(QStringLiteral("Command3"));
        review->setFont(NominalFont(kGothic, kFontA, false));
        review->setAutoDefault(false);
        ControlMove(review, 75, 25, 100, 400);
        connect(review, &QPushButton::clicked, this, [this] { KifuCall(this); });
    }

    connect(erase, &QPushButton::clicked, this, &RecordRoom::EraseClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // This is called last, once every widget and its object name is in place.
    EnglishRecordRoomLayout(this);
}

// The figures arrive as ready-made text. Slots 0–2 are the places, 3 the win rate, 4 the total, 7
// the best game and 8 the worst. Each seat's yaku texts fill its column in row order.
void RecordRoom::RecordShow(const std::array<SeatFigures, kPlayers>& figures) {
    for (int p = 0; p < kPlayers; ++p) {
        const SeatFigures& seat = figures[p];
        for (int i = 0; i < 3; ++i) values_[p][i]->setText(QString::fromStdString(seat.Places[i]));
        values_[p][3]->setText(QString::fromStdString(seat.WinRate));
        values_[p][4]->setText(QString::fromStdString(seat.TotalScore));
        values_[p][7]->setText(QString::fromStdString(seat.Best));
        values_[p][8]->setText(QString::fromStdString(seat.Worst));
        for (int k = 0; k < kYakuRows; ++k) {
            counts_[p][k]->setText(QString::fromStdString(seat.YakuCounts[k]));
        }
    }
}

namespace {

// Asks, Cancel being the default so that a stray Enter erases nothing, then erases; false
// when the player said no or the file could not be erased (which the player is told).
bool EraseAsked(RecordRoomFile& file, QWidget* parent, QMessageBox::Icon icon, const QString& title,
                const QString& question) {
    // exec returns the button pressed. Closing the box with Escape or the close box does not give
    // Ok, so it counts as "no".
    QMessageBox box(icon, title, question, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) return false;
    // An empty string means the erase succeeded. Any other text is shown as the error, and the
    // caller goes on as if the player had refused.
    if (const std::string error = file.RecordErase(); !error.empty()) {
        FileErrorBox(parent, error);
        return false;
    }
    return true;
}

}  // namespace

// Only a completed erase closes the room, so figures that no longer exist in the file do not stay
// on screen. A refusal or a failed erase leaves the room open.
void RecordRoom::EraseClick() {
    if (EraseAsked(file_, this, QMessageBox::NoIcon,
                   QCoreApplication::translate("RecordRoom", "注意"),
                   QCoreApplication::translate("RecordRoom",
                                               "記録をすべて消去します。\nよろしいですか？"))) {
        accept();
    }
}

void set_RecordRoom(const Game& game, RecordRoomFile& file, QWidget* parent) {
    // nullopt here means a statistics file exists but could not be read.
    std::optional<StatsFile> stats = file.RecordRead();
    // A damaged record is never replaced unasked; asked, the player may start afresh.
    if (!stats) {
        const QString question =
            QCoreApplication::translate("RecordRoom",
                                        "ファイル「%1」を読み込めませんでした。\n"
                                        "記録をすべて消去して、新しく記録を始めますか？")
                .arg(QString::fromUtf8(kRecordFile));
        if (!EraseAsked(file, parent, QMessageBox::Critical,
                        QCoreApplication::translate("RecordRoom", "エラー"), question)) {
            return;
        }
        // After the erase, an empty StatsFile is shown, so the room opens with the figures of no
        // games.
        stats = StatsFile{};
    }
    // The room lives on the stack, so it is destroyed when exec returns.
    RecordRoom room(game.PlayerNames, file, parent);
    room.RecordShow(RecordShowFigures(*stats));
    room.exec();
}

// This overload opens the statistics file under the game's AppPath.
void set_RecordRoom(const Game& game, QWidget* parent) {
    FileRecordRoom file(game.AppPath);
    set_RecordRoom(game, file, parent);
}

}  // namespace hana
