#pragma once

#include <array>
#include <atomic>

#include "com/easy_decider.h"
#include "com/rule_decider.h"
#include "core/com_level.h"
#include "search/strong_decider.h"

namespace hana {

// The three levels behind one port; the level in force is read at every decision, so a
// change reaches the very next one.
class LevelDecider final : public ComDecider {
  public:
    LevelDecider(Random& mistakes, SearchParams params) : easy_(mistakes), strong_(params) {}
    void SetLevel(ComLevel level) { level_.store(level); }
    ComLevel Level() const { return level_.load(); }
    StrongDecider& Strong() { return strong_; }

    int TefudaChoice(Game& game, int player) override { return Now().TefudaChoice(game, player); }
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override {
        return Now().BafudaChoice(game, player, handSlot, card, s1, s2);
    }
    bool SageChoice(const Game& game, int player, Random& random) override {
        return Now().SageChoice(game, player, random);
    }

  private:
    ComDecider& Now() {
        switch (level_.load()) {
            case ComLevel::Easy:
                return easy_;
            case ComLevel::Strong:
                return strong_;
            case ComLevel::Normal:
                break;
        }
        return rule_;
    }
    std::atomic<ComLevel> level_{ComLevel::Normal};
    EasyDecider easy_;
    RuleDecider rule_;
    StrongDecider strong_;
};

// One decider for each seat, as the match tool seats them; a seat may roll its sage
// answers on chance of its own, so that one seat's play leaves the deals' chance alone.
class SeatDeciders final : public ComDecider {
  public:
    std::array<ComDecider*, kPlayers> seat{};
    std::array<Random*, kPlayers> chance{};
    int TefudaChoice(Game& game, int player) override {
        return seat[player]->TefudaChoice(game, player);
    }
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override {
        return seat[player]->BafudaChoice(game, player, handSlot, card, s1, s2);
    }
    bool SageChoice(const Game& game, int player, Random& random) override {
        return seat[player]->SageChoice(game, player, chance[player] ? *chance[player] : random);
    }
};

}  // namespace hana
