#pragma once

#include <QDialog>

#include "core/game.h"
#include "core/settings_port.h"

class QLabel;
class QScrollBar;

namespace hana {

// The display-speed dialog: a bar of hundredths of a second, 0 to 300.
class Sokudo : public QDialog {
    Q_OBJECT
  public:
    Sokudo(Game& game, SettingsStore& settings, QWidget* parent = nullptr);

  private:
    void Accept();

    Game& game_;
    SettingsStore& settings_;
    QScrollBar* bar_ = nullptr;
    QLabel* value_ = nullptr;
};

// Lays out and shows the display-speed dialog modally.
void set_Sokudo(Game& game, SettingsStore& settings, QWidget* parent);

}  // namespace hana
