#include "com/rule_decider.h"

#include "com/com_choice.h"

namespace hana {

int RuleDecider::TefudaChoice(Game& game, int player) {
    return ComTefudaChoice(game, player);
}

int RuleDecider::BafudaChoice(const Game& game, int, int, FudaCode, int s1, int s2) {
    return ComBafudaChoice(game, s1, s2);
}

bool RuleDecider::SageChoice(const Game&, int, Random& random) {
    // One time in three the computer stops; it weighs nothing else.
    return R(random, 3) + 1 != 1;
}

ComDecider& DeciderOf(ComDecider* decider) {
    static RuleDecider rule;  // holds no state
    return decider ? *decider : rule;
}

}  // namespace hana
