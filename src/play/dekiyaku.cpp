#include "play/dekiyaku.h"

#include <algorithm>

namespace hana {

bool TorifudaCheck(const Game& game, int player, int card) {
    const PlayerRecord& rec = game.Players[player];
    auto holds = [card](const auto& array) {
        return std::find(array.begin(), array.end(), card) != array.end();
    };
    return holds(rec.ToriHikari) || holds(rec.ToriTane) || holds(rec.ToriTan) ||
           holds(rec.ToriKasu);
}

}  // namespace hana
