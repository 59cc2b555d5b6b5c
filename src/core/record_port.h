#pragma once

#include "core/game.h"

namespace hana {

// Where a finished game goes into the statistics, after the twelfth month's settlement.
class RecordStore {
  public:
    virtual ~RecordStore() = default;
    virtual void RecordWrite(const Game& game) = 0;
};

// Keeps no statistics: for tests and the self-play tool.
class NoRecords final : public RecordStore {
  public:
    void RecordWrite(const Game&) override {}
};

}  // namespace hana
