#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/game.h"
#include "core/settings_port.h"
#include "store/config_file.h"

class QCheckBox;
class QComboBox;

namespace hana {

// The settings dialog: the three play options.
class Rule : public QDialog {
    Q_OBJECT
  public:
    Rule(Game& game, SettingsStore& settings, QWidget* parent = nullptr);

    std::array<QCheckBox*, 3> Check1{};
    // The display additions, kept in the Config file beside Rule.
    QCheckBox* HoverMarkCheck = nullptr;
    QComboBox* ScaleCombo = nullptr;
    // What O.K. stored in Config (also when the write failed), for the caller to apply.
    const ConfigRecord& Config() const { return config_; }

  private:
    void Accept();

    Game& game_;
    SettingsStore& settings_;
    ConfigRecord config_;
};

// Lays out and shows the settings dialog modally; O.K. writes the options, Cancel or the
// close box changes nothing. After O.K. returns the display settings chosen.
std::optional<ConfigRecord> set_Rule(Game& game, SettingsStore& settings, QWidget* parent);

}  // namespace hana
