#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/game.h"
#include "core/result_sheets.h"

namespace hana {

// The game's final ranking, highest score on top.
class GameResult : public QDialog {
    Q_OBJECT
  public:
    explicit GameResult(const GameResultSheet& sheet, QWidget* parent = nullptr);

    // True when "記録室を見る" closed the window.
    bool RecordRoomChosen() const { return recordRoom_; }

    std::array<QLabel*, kPlayers> Label1{};
    std::array<QLabel*, kPlayers> Player{};
    std::array<QLabel*, kPlayers> Score{};
    QPushButton* Command1 = nullptr;  // O.K.
    QPushButton* Command2 = nullptr;  // 記録室を見る

  protected:
    // No control box: one of the two buttons closes it.
    void reject() override {}

  private:
    bool recordRoom_ = false;
};

}  // namespace hana
