/*
 * Builds the card-table window and runs its keyboard and mouse marks. The constructor builds the
 * menus and a fixed 1000 x 680 table of FudaBox cards and labels; set_Form1 then fills their
 * captions from a Game and shows the window. Keys, hovering and the game's calls (TefudaShown,
 * BeginChoice, TurnBegins and others) change shared state: keyMark_, keyMarkShown_, mouseTefuda_,
 * choice_ and toriFocus_. UpdateMarks turns that state into focus marks on the boxes and a
 * TefudaPointed signal. The screen-reader text of the hand cards is kept in takes_ and news_ and
 * written by DescribeTefuda.
 */
#include "ui/form1.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

#include "core/kan_text.h"
#include "core/tuki_text.h"
#include "ui/card_sheet.h"
#include "ui/english_layout.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace hana {

namespace {

// The table's size in pixels; BuildTable fixes the central widget to it, and the window is sized
// around it.
constexpr int kClientW = 1000;
constexpr int kClientH = 680;

// Field slot -> (column, row) of the field grid; 12..15 fill the free places.
constexpr int kBafudaGrid[kBafudaSlots][2] = {
    {0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {3, 1},
    {3, 0}, {4, 0}, {3, 2}, {4, 2}, {4, 1}, {5, 0}, {5, 1}, {5, 2},
};

// Indexed by player. Player 0 sits by the human's hand at top 355; players 1 and 2 sit beside
// com1's and com2's hands, at tops 38 and 361.
constexpr int kPlayerNameLeft[kPlayers] = {60, 540, 540};
constexpr int kPlayerNameTop[kPlayers] = {325, 10, 333};
constexpr int kSageStateLeft[kPlayers] = {170, 795, 795};
constexpr int kSageStateTop[kPlayers] = {329, 14, 337};
constexpr int kOyaMarkLeft[kPlayers] = {10, 500, 500};
constexpr int kOyaMarkTop[kPlayers] = {320, 3, 326};
constexpr int kToriLeft[kPlayers] = {5, 500, 500};
constexpr int kToriTop[kPlayers] = {445, 120, 445};

// The face is always bold Mincho at nominal size n. AlignTop is always added to the horizontal
// alignment the caller gives.
QLabel* MakeLabel(QWidget* parent, const QString& name, double n, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(NominalFont(kMincho, n, true));
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

// The object name gets the index, as in "Bafuda(3)". SetBoxSize comes after the box is created,
// and it drops any canvas, so the next draw builds one at this size.
FudaBox* MakeBox(QWidget* parent, const QString& name, int index, QColor background, int width,
                 int height, int left, int top) {
    auto* box = new FudaBox(index, background, parent);
    box->setObjectName(name + QStringLiteral("(%1)").arg(index));
    box->move(left, top);
    box->SetBoxSize(width, height);
    return box;
}

}  // namespace

// EnglishLayout is given the window only after the menus and the table exist.
Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QCoreApplication::translate("Form1", "すもらき"));
    BuildMenus();
    BuildTable();
    EnglishLayout(*this);
    // The window is exactly the menu bar plus the 1000 x 680 table.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Example: slot 7 is grid cell (3, 1), so it sits at (35 + 219, 10 + 100) = (254, 110). The
// 73-pixel columns leave 3 pixels between the 70-wide boxes, and the 100-pixel rows leave 5 pixels
// between the 95-high boxes. The slot is not checked, so it must be 0..15.
QPoint Form1::BafudaPlace(int slot) {
    return QPoint(35 + 73 * kBafudaGrid[slot][0], 10 + 100 * kBafudaGrid[slot][1]);
}

// The menus array keeps the order game, options, help; SetMenusEnabled walks it.
void Form1::BuildMenus() {
    QMenuBar* bar = menuBar();
    menus[0] = bar->addMenu(QCoreApplication::translate("Form1", "ゲーム(&G)"));
    NewGameItem = menus[0]->addAction(QCoreApplication::translate("Form1", "新規ゲーム(&N)"));
    ResumeItem = menus[0]->addAction(QCoreApplication::translate("Form1", "保存ゲーム再開(&R)"));
    menus[0]->addSeparator();
    QuitItem = menus[0]->addAction(QCoreApplication::translate("Form1", "終了(&Q)"));

    menus[1] = bar->addMenu(QCoreApplication::translate("Form1", "オプション(&O)"));
    SettingsItem = menus[1]->addAction(QCoreApplication::translate("Form1", "設定(&E)"));
    SpeedItem = menus[1]->addAction(QCoreApplication::translate("Form1", "表示速度(&S)"));
    menus[1]->addSeparator();
    RecordRoomItem = menus[1]->addAction(QCoreApplication::translate("Form1", "記録室(&R)"));

    menus[2] = bar->addMenu(QCoreApplication::translate("Form1", "ヘルプ(&H)"));
    ContentsItem = menus[2]->addAction(QCoreApplication::translate("Form1", "目次(&I)"));
    menus[2]->addSeparator();
    TeyakuListItem = menus[2]->addAction(QCoreApplication::translate("Form1", "手役一覧(&T)"));
    DekiyakuListItem = menus[2]->addAction(QCoreApplication::translate("Form1", "出来役一覧(&D)"));
    menus[2]->addSeparator();
    VersionItem = menus[2]->addAction(QCoreApplication::translate("Form1", "バージョン情報(&V)"));

    // Resuming needs a saved game; the other commands that do nothing yet stay disabled
    // until the parts of the game behind them are wired in.
    for (QAction* item : {NewGameItem, ResumeItem}) {
        item->setEnabled(false);
    }
}

// The human's hand boxes are 60 wide at a 65-pixel step from x = 20. The computers' boxes are 57
// wide at a 62-pixel step from x = 520, on black.
void Form1::BuildTable() {
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("Table"));
    table->setFixedSize(kClientW, kClientH);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, ToQColor(TableColor));
    table->setPalette(palette);
    table->setAutoFillBackground(true);
    setCentralWidget(table);

    const QColor tableColor = ToQColor(TableColor);
    const QColor black = ToQColor(kBlack);
    for (int i = 0; i < kTefudaSlots; ++i) {
        myTefudas[i] =
            MakeBox(table, QStringLiteral("myTefudas"), i, tableColor, 60, 80, 20 + 65 * i, 355);
        com1Tefudas[i] =
            MakeBox(table, QStringLiteral("com1Tefudas"), i, black, 57, 76, 520 + 62 * i, 38);
        com2Tefudas[i] =
            MakeBox(table, QStringLiteral("com2Tefudas"), i, black, 57, 76, 520 + 62 * i, 361);
        connect(myTefudas[i], &FudaBox::clicked, this, &Form1::TefudaClicked);
        connect(myTefudas[i], &FudaBox::doubleClicked, this, &Form1::TefudaDoubleClicked);
        // A leave clears the pointed slot only if it is still the slot that was left. A late leave
        // from the old card then cannot erase the card just entered.
        connect(myTefudas[i], &FudaBox::hovered, this, [this](int slot, bool inside) {
            MouseUsed();
            if (inside) {
                SetPointed(slot);
            } else if (mouseTefuda_ == slot) {
                SetPointed(-1);
            }
        });
    }
    for (int p = 0; p < kPlayers; ++p) {
        ToriFudas[p] = MakeBox(table, QStringLiteral("ToriFudas"), p, tableColor, 495, 198,
                               kToriLeft[p], kToriTop[p]);
    }
    for (int s = 0; s < kBafudaSlots; ++s) {
        const QPoint at = BafudaPlace(s);
        Bafuda[s] = MakeBox(table, QStringLiteral("Bafuda"), s, tableColor, 70, 95, at.x(), at.y());
        connect(Bafuda[s], &FudaBox::clicked, this, &Form1::BafudaClicked);
        // Hovering the field only counts as using the mouse; it points at no hand card.
        connect(Bafuda[s], &FudaBox::hovered, this, [this] { MouseUsed(); });
    }
    // MakeBox names this box "Yamafuda(0)", so the next line renames it.
    Yamafuda = MakeBox(table, QStringLiteral("Yamafuda"), 0, tableColor, 65, 90, 55, 110);
    Yamafuda->setObjectName(QStringLiteral("Yamafuda"));
    // The computers' cards are read as face down. The human's cards take the button role, as they
    // are what the keys and clicks play.
    for (FudaBox* box : com1Tefudas) box->SetSpoken(SpokenFaceDown());
    for (FudaBox* box : com2Tefudas) box->SetSpoken(SpokenFaceDown());
    for (FudaBox* box : myTefudas) {
        box->SetSpoken(SpokenEmpty());
        box->SetRole(QAccessible::Button);
    }
    for (FudaBox* box : Bafuda) box->SetSpoken(SpokenEmpty());
    for (FudaBox* box : ToriFudas) box->SetSpoken(SpokenNone());
    Yamafuda->SetSpoken(SpokenEmpty());

    // The dealer marks stay hidden and have no picture until SetOyaMarkShown.
    for (int p = 0; p < kPlayers; ++p) {
        OyaMark[p] = new QLabel(table);
        OyaMark[p]->setObjectName(QStringLiteral("OyaMark(%1)").arg(p));
        OyaMark[p]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ControlMove(OyaMark[p], 30, 32, kOyaMarkLeft[p], kOyaMarkTop[p]);
        OyaMark[p]->hide();
    }

    SageCanButton = new QPushButton(QCoreApplication::translate("Form1", "下げの取消"), table);
    SageCanButton->setObjectName(QStringLiteral("SageCanButton"));
    SageCanButton->setFont(NominalFont(kButtonGothic, 10, false));
    ControlMove(SageCanButton, 80, 22, 340, 327);
    SageCanButton->setEnabled(false);
    // The keys belong to the cards; "S" presses this button (see keyPressEvent).
    SageCanButton->setFocusPolicy(Qt::NoFocus);

    // Mouse tracking lets eventFilter see moves over the bare table as well as over the cards, so
    // that any mouse use hides the key mark.
    table->setMouseTracking(true);
    table->installEventFilter(this);

    // The blue state labels are right-aligned, so their text ends at the right edge of a 162-pixel
    // strip.
    for (int p = 0; p < kPlayers; ++p) {
        SageState[p] = MakeLabel(table, QStringLiteral("SageState(%1)").arg(p), 12, Qt::AlignRight);
        QPalette blue = SageState[p]->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        SageState[p]->setPalette(blue);
        ControlMove(SageState[p], 162, 17, kSageStateLeft[p], kSageStateTop[p]);
    }
    for (int p = 0; p < kPlayers; ++p) {
        PlayerName[p] =
            MakeLabel(table, QStringLiteral("PlayerName(%1)").arg(p), 16, Qt::AlignLeft);
        ControlMove(PlayerName[p], 145, 25, kPlayerNameLeft[p], kPlayerNameTop[p]);
    }
    // The month, the first odds label and the progress line share the bottom strip at y = 650.
    TukiHyouzi = MakeLabel(table, QStringLiteral("TukiHyouzi"), 14, Qt::AlignLeft);
    ControlMove(TukiHyouzi, 41, 25, 160, 650);
    Oddslabel[0] = MakeLabel(table, QStringLiteral("Oddslabel(0)"), 13, Qt::AlignHCenter);
    ControlMove(Oddslabel[0], 121, 25, 25, 650);
    Oddslabel[1] = MakeLabel(table, QStringLiteral("Oddslabel(1)"), 16, Qt::AlignHCenter);
    ControlMove(Oddslabel[1], 41, 25, 125, 140);
    ProgressResult = MakeLabel(table, QStringLiteral("ProgressResult"), 14, Qt::AlignLeft);
    ControlMove(ProgressResult, 769, 25, 220, 650);
}

// OyaMark.at throws on a bad player. The accessible names are rebuilt from the name label's
// current text even when the mark is hidden, so set_Form1 must have set the names first.
void Form1::SetOyaMarkShown(int player, bool shown) {
    QLabel* mark = OyaMark.at(player);
    // The picture is read when a dealer is first marked, not while the table starts.
    if (shown && mark->pixmap().isNull()) {
        // The picture is made at an integer scale for this screen and tagged with that ratio, so
        // it is drawn at its logical size.
        const int scale = CardSheet::ScaleFor(devicePixelRatioF());
        QPixmap picture = QPixmap::fromImage(CardSheet::OyaMarkImage(scale));
        picture.setDevicePixelRatio(scale);
        mark->setPixmap(picture);
    }
    mark->setVisible(shown);
    // From the second month on, the mark is the only sign of who deals.
    const QString name = PlayerName[player]->text();
    mark->setAccessibleName(QCoreApplication::translate("Form1", "親：%1").arg(name));
    PlayerName[player]->setAccessibleName(
        shown ? QCoreApplication::translate("Form1", "%1（親）").arg(name) : name);
}

// The at() calls throw on an index out of range. Yamafuda ignores the index. nullptr comes back
// only for a kind the switch does not name.
FudaBox* Form1::Box(CardBox box) const {
    switch (box.kind) {
        case BoxKind::Bafuda:
            return Bafuda.at(box.index);
        case BoxKind::MyTefuda:
            return myTefudas.at(box.index);
        case BoxKind::Com1Tefuda:
            return com1Tefudas.at(box.index);
        case BoxKind::Com2Tefuda:
            return com2Tefudas.at(box.index);
        case BoxKind::Yamafuda:
            return Yamafuda;
        case BoxKind::ToriFudas:
            return ToriFudas.at(box.index);
    }
    return nullptr;
}

// Only the menu titles are switched; each item keeps its own enabled state.
void Form1::SetMenusEnabled(bool enabled) {
    for (QMenu* menu : menus) menu->menuAction()->setEnabled(enabled);
}

// Every box gets a place name for the screen reader. For example, com1's first card reads "<player
// 1's name>の手札1". Sage states are cleared, dealer marks hidden and the cancel button disabled.
void Form1::set_Form1(const Game& game) {
    const auto name = [&game](int p) { return QString::fromStdString(game.PlayerNames[p]); };
    for (int i = 0; i < kTefudaSlots; ++i) {
        myTefudas[i]->SetPlace(QCoreApplication::translate("Form1", "手札%1").arg(i + 1));
        com1Tefudas[i]->SetPlace(QCoreApplication::translate("Form1", "%1の手札%2")
                                     .arg(name(1), QString::number(i + 1)));
        com2Tefudas[i]->SetPlace(QCoreApplication::translate("Form1", "%1の手札%2")
                                     .arg(name(2), QString::number(i + 1)));
    }
    for (int s = 0; s < kBafudaSlots; ++s)
        Bafuda[s]->SetPlace(QCoreApplication::translate("Form1", "場札%1").arg(s + 1));
    Yamafuda->SetPlace(QCoreApplication::translate("Form1", "山札"));
    for (int p = 0; p < kPlayers; ++p)
        ToriFudas[p]->SetPlace(QCoreApplication::translate("Form1", "%1の取札").arg(name(p)));
    for (int p = 0; p < kPlayers; ++p) {
        PlayerName[p]->setText(QString::fromStdString(game.PlayerNames[p]));
        SageState[p]->clear();
        OyaMark[p]->hide();
    }
    TukiHyouzi->setText(Text(TukiText(game.TukiNo)));
    ProgressResult->setText(QString::fromStdString(ScoreLine(game)));
    SageCanButton->setEnabled(false);

    // The size is computed first, so frameGeometry includes the frame. Example: a 1920-wide screen
    // and a 1016-wide frame give a left edge of 452.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2, area.top() + 10);
    }
    show();
}

// ---- Keyboard play and the marks over the cards.

bool Form1::TefudaHeld(int slot) const {
    // ShownCard -1 marks an empty slot. Slots out of range count as not held, so callers may pass
    // -1.
    return slot >= 0 && slot < kTefudaSlots && myTefudas[slot]->ShownCard() != -1;
}

// The double modulo keeps negative sums in range: from 0 with step -1 gives the last slot. `from`
// itself is tried last (k = kTefudaSlots), so it is returned only if no other slot is held.
int Form1::NextTefuda(int from, int step) const {
    for (int k = 1; k <= kTefudaSlots; ++k) {
        const int slot = ((from + step * k) % kTefudaSlots + kTefudaSlots) % kTefudaSlots;
        if (TefudaHeld(slot)) return slot;
    }
    return -1;
}

int Form1::PointedTefuda() const {
    return pointed_;
}

// A negative slot, NextTefuda's "none", does nothing. Any key mark leaves the captured rows that T
// had focused.
void Form1::ShowKeyMark(int slot) {
    if (slot < 0) return;
    toriFocus_ = -1;
    if (!news_.isEmpty() && slot != newsSlot_) {
        news_.clear();  // heard once; the cards read what they take again
        DescribeTefuda();
    }
    keyMark_ = slot;
    keyMarkShown_ = true;
    UpdateMarks();
    // Keyboard focus follows the mark, so that a screen reader reads the marked card.
    if (choice_[0] >= 0) {
        Bafuda[choice_[choiceMark_]]->setFocus(Qt::OtherFocusReason);
    } else {
        myTefudas[slot]->setFocus(Qt::OtherFocusReason);
    }
}

// The early return skips a repaint when the mark is already hidden; mouseInUse_ is still set.
void Form1::MouseUsed() {
    mouseInUse_ = true;
    if (!keyMarkShown_) return;
    keyMarkShown_ = false;
    UpdateMarks();
}

void Form1::SetPointed(int mouseSlot) {
    mouseTefuda_ = mouseSlot;
    UpdateMarks();
}

// The hand mark shows only outside a choice, and the field mark only inside one. A shown key mark
// wins over the mouse. TefudaPointed is emitted only when the result changes.
void Form1::UpdateMarks() {
    const bool choosing = choice_[0] >= 0;
    for (int i = 0; i < kTefudaSlots; ++i)
        myTefudas[i]->SetFocusMark(keyMarkShown_ && !choosing && i == keyMark_);
    for (int s = 0; s < kBafudaSlots; ++s)
        Bafuda[s]->SetFocusMark(keyMarkShown_ && choosing && s == choice_[choiceMark_]);
    int pointed = keyMarkShown_ ? keyMark_ : mouseTefuda_;
    if (choosing || !TefudaHeld(pointed)) pointed = -1;
    if (pointed != pointed_) {
        pointed_ = pointed;
        emit TefudaPointed(pointed_);
    }
}

// If the marked slot was emptied, the search starts at that slot and takes the first held slot at
// or after it, wrapping. Example: with slot 2 emptied and slot 3 held, the mark moves to 3. With
// no card held the mark is hidden.
void Form1::TefudaShown() {
    if (!TefudaHeld(keyMark_)) {
        const int next = NextTefuda(keyMark_ - 1, +1);
        if (next >= 0) {
            keyMark_ = next;
        } else {
            keyMarkShown_ = false;
        }
    }
    // No real result is -2, so UpdateMarks always emits after a change of the hand.
    pointed_ = -2;  // the hand changed: whatever is pointed at is told again
    UpdateMarks();
}

// s1 is marked first. The focus moves only while the key mark is shown, since the mouse leaves the
// mark hidden.
void Form1::BeginChoice(int s1, int s2) {
    choice_ = {s1, s2};
    choiceMark_ = 0;
    UpdateMarks();
    if (keyMarkShown_) Bafuda[s1]->setFocus(Qt::OtherFocusReason);
}

void Form1::MarkTefuda(int slot) {
    if (choice_[0] < 0 && TefudaHeld(slot)) ShowKeyMark(slot);
}

// Slots not offered are ignored. Re-showing keyMark_ sends the focus to the chosen field card.
void Form1::MarkChoice(int slot) {
    if (choice_[0] < 0 || (slot != choice_[0] && slot != choice_[1])) return;
    choiceMark_ = slot == choice_[0] ? 0 : 1;
    ShowKeyMark(keyMark_);
}

// takes_.at throws on a bad slot. Unchanged text returns early, so no needless description events
// are sent.
void Form1::SetTefudaTakes(int slot, const QString& takes) {
    if (takes_.at(slot) == takes) return;
    takes_[slot] = takes;
    DescribeTefuda();
}

// The news goes first, on its own line, on the news card only. Events go out only for descriptions
// that changed.
void Form1::DescribeTefuda() {
    for (int i = 0; i < kTefudaSlots; ++i) {
        QString text = takes_[i];
        if (i == newsSlot_ && !news_.isEmpty()) text = news_ + QStringLiteral("\n") + text;
        if (myTefudas[i]->accessibleDescription() == text) continue;
        myTefudas[i]->setAccessibleDescription(text);
        QAccessibleEvent changed(myTefudas[i], QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// With no held card, or with the window disabled, the news is not stored. The focus moves even
// when the mouse keeps the mark hidden.
void Form1::TurnBegins(const QString& news) {
    const int slot = TefudaHeld(keyMark_) ? keyMark_ : NextTefuda(keyMark_, +1);
    if (slot < 0 || !isEnabled()) return;
    news_ = news;
    newsSlot_ = slot;
    DescribeTefuda();  // before the focus lands, so that the news is read with the card
    keyMark_ = slot;
    toriFocus_ = -1;
    if (!mouseInUse_) keyMarkShown_ = true;
    UpdateMarks();
    myTefudas[slot]->setFocus(Qt::OtherFocusReason);
}

// From -1 the first press reaches row 0, the human's; further presses cycle 0, 1, 2, 0.
void Form1::ToriFocusNext() {
    toriFocus_ = (toriFocus_ + 1) % kPlayers;
    FudaBox* row = ToriFudas[toriFocus_];
    row->setFocus(Qt::OtherFocusReason);
    const QString tip = row->Tip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(row->mapToGlobal(QPoint(10, 10)), tip, row);
    }
}

void Form1::EndChoice() {
    choice_ = {-1, -1};
    UpdateMarks();
}

// With hover marks off, every mark is cleared whatever the list holds.
void Form1::SetTakeMarks(const std::vector<int>& taken) {
    for (int s = 0; s < kBafudaSlots; ++s) {
        const bool on = hoverMarks_ && std::find(taken.begin(), taken.end(), s) != taken.end();
        Bafuda[s]->SetTakeMark(on);
    }
}

void Form1::SetHoverMarksEnabled(bool enabled) {
    hoverMarks_ = enabled;
    if (!enabled) SetTakeMarks({});
}

// Returning false stops Qt's Tab focus chain, so Tab and Backtab reach keyPressEvent.
bool Form1::focusNextPrevChild(bool next) {
    Q_UNUSED(next);
    return false;
}

// The filter only notes mouse use; every event still goes on unchanged.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        MouseUsed();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Any key, even with Ctrl or Alt, clears mouseInUse_. Ctrl and Alt combinations go to the base
// class untouched.
void Form1::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool play = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // A held key moves the mark on, but never plays one card after another.
    if (play && event->isAutoRepeat()) return;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Tab;
    const bool backward = key == Qt::Key_Left || key == Qt::Key_Backtab;
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    mouseInUse_ = false;
    if (!plain) {
        QMainWindow::keyPressEvent(event);
        return;
    }

    if (choice_[0] >= 0) {
        if (forward || backward) {
            // While the mark is hidden, the first arrow only shows the mark; the marked field card
            // does not switch.
            if (keyMarkShown_) choiceMark_ = 1 - choiceMark_;
            ShowKeyMark(keyMark_);
        } else if (play) {
            if (keyMarkShown_) {
                // The field card is reported through the same signal as a mouse click on it.
                emit BafudaClicked(choice_[choiceMark_]);
            } else {
                ShowKeyMark(keyMark_);
            }
        } else {
            QMainWindow::keyPressEvent(event);
        }
        return;
    }

    // The digit keys map straight to slots: 1 is slot 0, so 3 marks slot 2. Empty slots are
    // ignored.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + kTefudaSlots) {
        const int slot = key - Qt::Key_1;
        if (TefudaHeld(slot)) ShowKeyMark(slot);
    } else if (forward || backward) {
        const int step = forward ? +1 : -1;
        // While the mark is hidden, the first arrow only shows it on the marked card or the next
        // held one.
        if (keyMarkShown_ && TefudaHeld(keyMark_)) {
            ShowKeyMark(NextTefuda(keyMark_, step));
        } else {
            ShowKeyMark(TefudaHeld(keyMark_) ? keyMark_ : NextTefuda(keyMark_, +1));
        }
    } else if (play) {
        if (toriFocus_ >= 0) {
            // Read the captured rows, then back to the hand: the key does not play unseen.
            ShowKeyMark(TefudaHeld(keyMark_) ? keyMark_ : NextTefuda(keyMark_, +1));
        } else if (keyMarkShown_ && TefudaHeld(keyMark_)) {
            // Played only when the mark is visible on a held card; otherwise the key first reveals
            // the mark.
            emit TefudaKeyPlayed(keyMark_);
        } else {
            ShowKeyMark(TefudaHeld(keyMark_) ? keyMark_ : NextTefuda(keyMark_, +1));
        }
    } else if (key == Qt::Key_S) {
        // S works only while the button is enabled, since click() on a disabled button does
        // nothing.
        if (SageCanButton->isEnabled()) SageCanButton->click();
    } else if (key == Qt::Key_T) {
        ToriFocusNext();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace hana
