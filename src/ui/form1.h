#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <QPushButton>
#include <array>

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

  signals:
    void TefudaClicked(int slot);
    void TefudaDoubleClicked(int slot);
    void BafudaClicked(int slot);

  private:
    void BuildMenus();
    void BuildTable();
};

}  // namespace hana
