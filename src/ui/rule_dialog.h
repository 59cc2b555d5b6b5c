#pragma once

#include <QDialog>
#include <array>

#include "core/game.h"
#include "core/settings_port.h"

class QCheckBox;

namespace hana {

// The settings dialog: the three play options.
class Rule : public QDialog {
    Q_OBJECT
  public:
    Rule(Game& game, SettingsStore& settings, QWidget* parent = nullptr);

    std::array<QCheckBox*, 3> Check1{};

  private:
    void Accept();

    Game& game_;
    SettingsStore& settings_;
};

// Lays out and shows the settings dialog modally; O.K. writes the options, Cancel or the
// close box changes nothing.
void set_Rule(Game& game, SettingsStore& settings, QWidget* parent);

}  // namespace hana
