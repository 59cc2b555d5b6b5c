#pragma once

#include <QDialog>
#include <array>

#include "core/table.h"

class QLabel;
class QPushButton;

namespace hana {

// The teyaku window: the month's table of hand combinations and each player's total.
// It lays out the table the rules built; "O.K." hides it, "ヘルプ" opens the help on teyaku.
class TeyakuKoukai : public QDialog {
    Q_OBJECT
  public:
    explicit TeyakuKoukai(QWidget* parent = nullptr);

    // Writes the table into the labels and shows both buttons again.
    void Layout(const TeyakuHyou& hyou);
    void SetButtonsVisible(bool visible);

    std::array<QLabel*, kTeyakuRows * kTeyakuColumns> Cells{};
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 3> TeyakuScore{};
    QPushButton* OkButton = nullptr;
    QPushButton* HelpButton = nullptr;

  protected:
    // Only "O.K." closes it; there is no close box and Escape does nothing.
    void reject() override {}
};

}  // namespace hana
