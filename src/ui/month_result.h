#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "core/game.h"
#include "core/result_sheets.h"

namespace hana {

// The month result: what each yaku paid, the card points, the month's scores and the
// running totals. The yaku table has 13 rows and grows downwards for a longer month.
class MonthResult : public QDialog {
    Q_OBJECT
  public:
    explicit MonthResult(const MonthResultSheet& sheet, QWidget* parent = nullptr);

    // Which of the two lower buttons closed the window.
    MonthResultButton Pressed() const { return pressed_; }
    int RowCount() const { return static_cast<int>(DekiyakuCells.size()) / 5; }

    std::array<QLabel*, kPlayers> Label1{};
    std::array<QLabel*, kPlayers> TorifudaScore{};
    std::vector<QLabel*> DekiyakuCells;  // row x 5 + column
    std::array<QLabel*, kPlayers> Score{};
    std::array<QLabel*, kPlayers> ProgressScore{};
    QLabel* EndFlag = nullptr;
    QPushButton* Command1 = nullptr;  // 次の月
    QPushButton* Command2 = nullptr;  // ゲーム終了
    QPushButton* HelpButton = nullptr;

  protected:
    // No close box: only the lower buttons close it.
    void reject() override {}

  private:
    void MonthResultLayout(int rows, const std::array<std::string, kPlayers>& names);
    void Fill(const MonthResultSheet& sheet);

    MonthResultButton pressed_ = MonthResultButton::NextMonth;
};

// The red of negative amounts.
inline const QColor kResultRed(255, 0, 0);

}  // namespace hana
