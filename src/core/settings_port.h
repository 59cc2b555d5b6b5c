#pragma once

#include "core/game.h"

namespace hana {

// Where the rules and dialogs keep the options and the display speed between runs.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The three play options (one-click play, field state window, sorted hand).
    virtual void OptionWrite(const Game& game) = 0;
    virtual void DisplayWaitWrite(const Game& game) = 0;
};

// Keeps the settings in memory only: the values live on in the Game for this run.
class MemorySettings final : public SettingsStore {
  public:
    void OptionWrite(const Game&) override {}
    void DisplayWaitWrite(const Game&) override {}
};

}  // namespace hana
