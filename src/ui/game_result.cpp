/*
 * Builds the end-of-game ranking window from a prepared result sheet: one row per player with a
 * rank, a name and a score label, and the buttons below them. Both buttons store which one was
 * pressed and then accept, so the caller reads RecordRoomChosen once exec returns. When a kifu
 * handler is set, a third button is added that opens the record over this window without closing
 * it.
 */
#include "ui/game_result.h"
#include "ui/kifu_call.h"

#include "ui/dialog_frame.h"
#include "ui/english_layout.h"
#include "ui/fonts.h"

namespace hana {

namespace {

// One bold Mincho label, 15 pixels high and vertically centred, placed by ControlMove at width w
// with its top-left at left, top.
QLabel* RowLabel(QWidget* parent, const QString& name, const std::string& text, double size,
                 Qt::Alignment align, int w, int left, int top) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(name);
    label->setFont(NominalFont(kMincho, size, true));
    label->setAlignment(align | Qt::AlignVCenter);
    ControlMove(label, w, 15, left, top);
    return label;
}

}  // namespace

GameResult::GameResult(const GameResultSheet& sheet, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("GameResult", "このゲームの結果"));
    FixDialog(this, 285, 130);

    for (int i = 0; i < kPlayers; ++i) {
        // Rows are 20 pixels apart from 15 down: player 0 at 15, player 1 at 35, player 2 at 55.
        const int top = 15 + 20 * i;
        Label1[i] = RowLabel(this, QStringLiteral("Label1_%1").arg(i), sheet.rank[i], 12,
                             Qt::AlignLeft, 55, 15, top);
        Player[i] = RowLabel(this, QStringLiteral("Player_%1").arg(i), sheet.name[i], 11,
                             Qt::AlignLeft, 85, 70, top);
        Score[i] = RowLabel(this, QStringLiteral("Score_%1").arg(i), sheet.score[i], 11,
                            Qt::AlignRight, 105, 170, top);
    }

    Command1 = new QPushButton(QStringLiteral("O.K."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(NominalFont(kGothic, 11, false));
    // The default button, so Enter closes the window as O.K.
    Command1->setDefault(true);
    ControlMove(Command1, 70, 25, 45, 90);
    Command2 = new QPushButton(QCoreApplication::translate("GameResult", "記録室を見る"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(NominalFont(kGothic, 11, false));
    ControlMove(Command2, 110, 25, 130, 90);

    // The game just ended can be looked back on at once, over this window.
    if (KifuHandlerSet()) {
        // Three buttons must share the 285-wide window, so O.K. narrows to 60 at 10 and the second
        // button moves to 75; the review button at 190 ends at 275.
        ControlMove(Command1, 60, 25, 10, 90);
        ControlMove(Command2, 110, 25, 75, 90);
        auto* review = new QPushButton(QCoreApplication::translate("GameResult", "振り返る"), this);
        review->setObjectName(QStringLiteral("Command3"));
        review->setFont(NominalFont(kGothic, 11, false));
        ControlMove(review, 85, 25, 190, 90);
        connect(review, &QPushButton::clicked, this, [this] { KifuCall(this); });
    }

    connect(Command1, &QPushButton::clicked, this, [this] {
        // Set before accept so the answer is in place when exec returns.
        recordRoom_ = false;
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        recordRoom_ = true;
        accept();
    });
    // The English names ("Sukesaburo") and scores ("-1365 kan -3 pt") are wider.
    EnglishOpenColumn(this, 150, 20);
    EnglishOpenColumn(this, 200, 30);
}

}  // namespace hana
