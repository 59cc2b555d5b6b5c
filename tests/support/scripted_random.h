#pragma once

#include <deque>
#include <initializer_list>

#include "core/random.h"

namespace hana::test {

// Hands out exactly the draws a test scripts; running dry fails the test loudly.
class ScriptedRandom : public Random {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    // Queues a draw that R(n) turns into exactly k.
    void PushInt(int k, int n);
    void Push(double draw) { draws_.push_back(draw); }

    void Reseed() override { ++reseeds; }
    double Next() override;

    int reseeds = 0;
    int drawn = 0;
    bool Empty() const { return draws_.empty(); }

  private:
    std::deque<double> draws_;
};

}  // namespace hana::test
