#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <QPushButton>
#include <array>
#include <vector>

#include "core/game.h"
#include "core/table.h"
#include "ui/fuda_box.h"

class QAction;
class QMenu;

namespace hana {

// The card table. It shows what it is told and reports clicks; it decides nothing.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    // Captions from the game, the window placed centred horizontally 10 pixels below the
    // top of the screen, and shown.
    void set_Form1(const Game& game);

    // Top-left of a field slot's box on the table.
    static QPoint BafudaPlace(int slot);

    FudaBox* Box(CardBox box) const;
    QWidget* TableArea() const { return centralWidget(); }

    std::array<FudaBox*, kTefudaSlots> myTefudas{};
    std::array<FudaBox*, kTefudaSlots> com1Tefudas{};
    std::array<FudaBox*, kTefudaSlots> com2Tefudas{};
    std::array<FudaBox*, kBafudaSlots> Bafuda{};
    FudaBox* Yamafuda = nullptr;
    std::array<FudaBox*, kPlayers> ToriFudas{};
    std::array<QLabel*, kPlayers> OyaMark{};
    std::array<QLabel*, kPlayers> PlayerName{};
    std::array<QLabel*, kPlayers> SageState{};
    QPushButton* SageCanButton = nullptr;
    std::array<QLabel*, 2> Oddslabel{};
    QLabel* TukiHyouzi = nullptr;
    QLabel* ProgressResult = nullptr;

    // The three menus and their items, in menu order.
    std::array<QMenu*, 3> menus{};
    QAction* NewGameItem = nullptr;
    QAction* ResumeItem = nullptr;
    QAction* QuitItem = nullptr;
    QAction* SettingsItem = nullptr;
    QAction* SpeedItem = nullptr;
    QAction* RecordRoomItem = nullptr;
    QAction* ContentsItem = nullptr;
    QAction* TeyakuListItem = nullptr;
    QAction* DekiyakuListItem = nullptr;
    QAction* VersionItem = nullptr;

    void SetMenusEnabled(bool enabled);
    // Shows or hides the dealer mark beside `player`'s name.
    void SetOyaMarkShown(int player, bool shown);

    // ---- Keyboard play and the marks over the cards.
    // The hand slot the keys act on, shown by the focus mark; -1 while the mark is hidden.
    int KeyMark() const { return keyMarkShown_ ? keyMark_ : -1; }
    // The hand slot under the pointer or under the key mark, -1 for none.
    int PointedTefuda() const;
    // After the hand was drawn: a mark left on an emptied slot moves to a card beside it.
    void TefudaShown();
    // A choice between two field cards: the keys move between them until it ends.
    void BeginChoice(int s1, int s2);
    void EndChoice();
    // Puts the key mark (and the focus) on a held hand card, or during a field choice on
    // one of the two offered field cards: the hint's card, so that Enter plays what it shows.
    void MarkTefuda(int slot);
    void MarkChoice(int slot);
    // Lightly marks these field slots (the ones a pointed hand card would take), when
    // hover marks are on; an empty list clears them.
    void SetTakeMarks(const std::vector<int>& taken);
    void SetHoverMarksEnabled(bool enabled);
    bool HoverMarksEnabled() const { return hoverMarks_; }

    // ---- What a screen reader hears.
    // What each hand card would take, read as the card's description.
    void SetTefudaTakes(int slot, const QString& takes);
    // The human's turn begins: the focus returns to the hand (the marked card), which
    // reads `news` (what happened since the last turn) before what it would take.
    void TurnBegins(const QString& news);
    // The captured row that T put the focus on, -1 for none. T moves over the three rows
    // (yours first) and shows each one's tip; a key of the hand brings the focus back.
    int ToriFocus() const { return toriFocus_; }

  signals:
    void TefudaClicked(int slot);
    void TefudaDoubleClicked(int slot);
    void BafudaClicked(int slot);
    // Enter or Space on the marked hand card: one key press plays, whatever the click
    // setting asks of the mouse.
    void TefudaKeyPlayed(int slot);
    // The pointed hand slot changed (-1: none).
    void TefudaPointed(int slot);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move over the cards, not between the window's controls.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildTable();
    bool TefudaHeld(int slot) const;
    // The next held hand slot from `from` in direction step (+1 or -1), wrapping; -1 if none.
    int NextTefuda(int from, int step) const;
    void ShowKeyMark(int slot);
    void MouseUsed();
    void UpdateMarks();
    void SetPointed(int mouseSlot);
    void ToriFocusNext();
    // The hand cards' descriptions: what each takes, the news first on the card it is for.
    void DescribeTefuda();

    int keyMark_ = 0;
    bool keyMarkShown_ = false;
    int mouseTefuda_ = -1;
    int pointed_ = -1;
    std::array<int, 2> choice_{-1, -1};
    int choiceMark_ = 0;
    bool hoverMarks_ = true;
    int toriFocus_ = -1;
    // The mouse was used on the table since the last key: a new turn then starts without
    // the key mark, as the mouse left it; otherwise with it, so that Enter plays at once.
    bool mouseInUse_ = false;
    std::array<QString, kTefudaSlots> takes_{};
    QString news_;
    int newsSlot_ = -1;
};

}  // namespace hana
