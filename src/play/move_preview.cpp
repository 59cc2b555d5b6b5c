/*
 * Previews for the human player: what a hand card would take from the field, and which dekiyaku a
 * player's captured cards are one card short of. TefudaTakesText words the result of TefudaTakes,
 * which matches through MatchBafuda, and NearYakuText words NearDekiyaku. All of these functions
 * only read the game.
 */
#include "play/move_preview.h"

#include <bit>

#include "lang/tr.h"
#include "core/fuda_name.h"
#include "play/dekiyaku.h"
#include "play/special_yaku.h"

namespace hana {

namespace {

// The ribbons that count for 七短: every ribbon but November's.
constexpr FudaSet kNanatanRibbons = TorifudaKindSet(2) & ~FudaBit(42);

}  // namespace

BafudaMatch TefudaTakes(const Game& game, int slot) {
    // A slot outside the hand or an empty slot returns a default BafudaMatch.
    if (slot < 0 || slot >= kTefudaSlots) return {};
    const FudaCode card = game.Players[0].Tefuda[static_cast<std::size_t>(slot)];
    if (card == kNoFuda) return {};
    return MatchBafuda(game, card);
}

std::string TefudaTakesText(const Game& game, int slot) {
    if (slot < 0 || slot >= kTefudaSlots) return {};
    // The empty-slot check comes first, so an empty slot yields empty text rather than the no-take
    // message.
    if (game.Players[0].Tefuda[static_cast<std::size_t>(slot)] == kNoFuda) return {};
    const BafudaMatch match = TefudaTakes(game, slot);
    if (match.count == 0) return Tr("Preview", "取る札なし（場に置く）");
    std::string names;
    for (int i = 0; i < match.count; ++i) {
        if (i > 0) names += Tr("Preview", "、");
        // Field cards are named in the order of match.slot, joined by the translated comma.
        names += FudaNameText(game.BafudaCode[static_cast<std::size_t>(match.slot[i])]);
    }
    if (match.count == 1) return Arg(Tr("Preview", "取る札：%1"), {names});
    if (match.count == 2) return Arg(Tr("Preview", "どちらかを取る：%1"), {names});
    // Covers three or more; e.g. count 3 gives "3枚とも取る：" followed by the names.
    return Arg(Tr("Preview", "%1枚とも取る：%2"), {std::to_string(match.count), names});
}

NearYaku NearDekiyaku(const Game& game, int player) {
    NearYaku near;
    near.points = TorifudaPoint(game, player);
    const FudaSet own = TorifudaSet(game, player);
    // Cards any other player has captured can no longer complete this player's yaku.
    FudaSet others = 0;
    for (int p = 0; p < kPlayers; ++p)
        if (p != player) others |= TorifudaSet(game, p);

    FudaSet gokouLacks = 0;
    for (int y = 0; y < kDekiyakuKinds; ++y) {
        if (y == kNanatan) {
            // Ribbons are counted rather than set-matched: exactly six held, and at least one of
            // the rest still uncaptured by anyone.
            const int ribbons = std::popcount(own & kNanatanRibbons);
            const bool oneLeft = (kNanatanRibbons & ~own & ~others) != 0;
            if (ribbons == 6 && oneLeft) near.dekiyaku.push_back(y);
            continue;
        }
        // Other kinds need their whole card set; exactly one missing card, not held by another
        // player, makes the kind near.
        const FudaSet lacking = kDekiyakuCards[static_cast<std::size_t>(y)] & ~own;
        if (std::popcount(lacking) != 1 || (lacking & others) != 0) continue;
        // The 四光 skip below works only when 五光 comes first in index order; otherwise gokouLacks is
        // still 0 when 四光 is checked.
        if (y == kGokou) gokouLacks = lacking;
        if (y == kShikou && lacking == gokouLacks) continue;
        near.dekiyaku.push_back(y);
    }
    return near;
}

std::string NearYakuText(const Game& game, int player) {
    const NearYaku near = NearDekiyaku(game, player);
    // The points line comes first, then one line per near dekiyaku in ascending index order.
    std::string text = Arg(Tr("Preview", "取札の点数 %1点"), {std::to_string(near.points)});
    for (int y : near.dekiyaku)
        text += "\n" + Arg(Tr("Preview", "%1 あと1枚"), {DekiyakuNameReturn(y)});
    return text;
}

}  // namespace hana
