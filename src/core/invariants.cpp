/*
 * Checks a game's state against rules that play keeps, returning the first broken rule as text or
 * an empty string when all hold. Card placement is tested twice: CardsSound walks every array with
 * one bit per card and builds no text, and only when it fails does the slower walk through Places
 * run to name the duplicate, stray or missing card. WaitingFault chains six checks in an order
 * where the later ones index players and slots that the earlier ones have already checked, then
 * requires the human to be the one to play.
 */
#include "core/invariants.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/card_array.h"
#include "core/dekiyaku_cards.h"

namespace hana {
namespace {

// The deck's kinds written out once more, independent of FudaPoint, so that a wrong point
// table shows up as a card in the wrong captured array.
constexpr std::array<int, 5> kLights{0, 8, 28, 40, 44};
constexpr std::array<int, 9> kAnimals{4, 12, 16, 20, 24, 29, 32, 36, 41};
constexpr std::array<int, 10> kRibbons{1, 5, 9, 13, 17, 21, 25, 33, 37, 42};

// Declared in the order of kKindPoints, which is indexed by a Kind's value.
enum class Kind : std::uint8_t { Light, Animal, Ribbon, Chaff };

// Every card starts as chaff and the listed ones are overwritten, so the 24 codes in none of the
// three lists count as chaff.
constexpr std::array<Kind, kDeckSize> kKinds = [] {
    std::array<Kind, kDeckSize> kinds{};
    kinds.fill(Kind::Chaff);
    for (int c : kLights) kinds[c] = Kind::Light;
    for (int c : kAnimals) kinds[c] = Kind::Animal;
    for (int c : kRibbons) kinds[c] = Kind::Ribbon;
    return kinds;
}();

// Points by Kind: 5×20 + 9×10 + 10×5 + 24×1 = 264, the total PlayedOut expects.
constexpr int kKindPoints[] = {20, 10, 5, 1};

// The arrays a card can lie in; checks run after every play, so a place is a few bytes and
// text is made only for a report.
enum class Array : std::uint8_t {
    None,
    Tefuda,
    ToriHikari,
    ToriTane,
    ToriTan,
    ToriKasu,
    Bafuda,
    Yamafuda
};

// Indexed by Array's value, so this list must keep Array's order and length.
constexpr const char* kArrayNames[] = {"",        "Tefuda",   "ToriHikari", "ToriTane",
                                       "ToriTan", "ToriKasu", "BafudaCode", "YamafudaCode"};

// player is -1 for the field and the pile; every slot index, at most 23, fits in int8.
struct Place {
    Array array = Array::None;
    std::int8_t player = -1;
    std::int8_t slot = 0;
};

// Example: {ToriTan, 1, 3} gives "ToriTan[1](3)"; with player -1 the brackets are left out, as in
// "BafudaCode(5)".
std::string Text(Place p) {
    std::string s = kArrayNames[static_cast<int>(p.array)];
    if (p.player >= 0) s += "[" + std::to_string(p.player) + "]";
    return s + "(" + std::to_string(p.slot) + ")";
}

std::string Card(int card) {
    return "card " + std::to_string(card);
}

// Remembers where each card was first met, so a second sighting can name both places.
class Places {
  public:
    // Empty when the card is new here.
    std::string Put(int card, Place where) {
        // Range test first, because seen_ is indexed by the card below.
        if (card < 0 || card >= kDeckSize)
            return Card(card) + " in " + Text(where) + " is not a card";
        if (seen_[card].array != Array::None)
            return Card(card) + " is in " + Text(seen_[card]) + " and in " + Text(where);
        seen_[card] = where;
        return {};
    }
    int Missing() const {
        for (int c = 0; c < kDeckSize; ++c)
            if (seen_[c].array == Array::None) return c;
        return -1;
    }

  private:
    std::array<Place, kDeckSize> seen_{};
};

// Captured cards must be packed from slot 0: after an empty slot, any later card is a fault.
// Returns the first fault, or empty.
std::string Captured(std::span<const FudaCode> cards, Array array, int player, Kind kind,
                     Places& places) {
    bool gap = false;
    for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
        const int card = cards[s];
        if (card == kNoFuda) {
            gap = true;
            continue;
        }
        const Place where{array, static_cast<std::int8_t>(player), static_cast<std::int8_t>(s)};
        if (gap) return Text(where) + " holds " + Card(card) + " behind an empty slot";
        // Put runs before the kind lookup because it rejects codes outside 0..47, which keeps
        // kKinds[card] in range.
        if (std::string broken = places.Put(card, where); !broken.empty()) return broken;
        if (kKinds[card] != kind)
            return Card(card) + " is stored in " + Text(where) + ", not its kind's array";
    }
    return {};
}

int CardsIn(std::span<const FudaCode> cards) {
    int n = 0;
    for (FudaCode c : cards) n += c != kNoFuda;
    return n;
}

std::string Number(const char* name, int value) {
    return std::string(name) + " is " + std::to_string(value);
}

// The same walk with a bit per card and no text: the checks run after every play, and
// the text is wanted only when something broke.
bool CapturedSound(std::span<const FudaCode> cards, Kind kind, std::uint64_t& seen) {
    bool gap = false;
    for (const FudaCode card : cards) {
        if (card == kNoFuda) {
            gap = true;
            continue;
        }
        // The range test comes first, so the kKinds index and the shift below stay within 0..47.
        if (card < 0 || card >= kDeckSize || gap || kKinds[card] != kind) return false;
        const std::uint64_t bit = std::uint64_t{1} << card;
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

// For hands and the field, where empty slots may lie anywhere: only non-cards and repeated cards
// fail.
bool Sound(std::span<const FudaCode> cards, std::uint64_t& seen) {
    for (const FudaCode card : cards) {
        if (card == kNoFuda) continue;
        if (card < 0 || card >= kDeckSize) return false;
        const std::uint64_t bit = std::uint64_t{1} << card;
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

// True when each card 0..47 lies in exactly one slot, the captured arrays are packed and hold only
// their kind, and the pile is filled exactly below YamaCount.
bool CardsSound(const Game& game) {
    // Checked first: pile.first(YamaCount) below needs a count of 0..21.
    if (game.YamaCount < 0 || game.YamaCount > kYamaSlots) return false;
    std::uint64_t seen = 0;
    for (const PlayerRecord& rec : game.Players) {
        if (!Sound(rec.Tefuda, seen) || !CapturedSound(rec.ToriHikari, Kind::Light, seen) ||
            !CapturedSound(rec.ToriTane, Kind::Animal, seen) ||
            !CapturedSound(rec.ToriTan, Kind::Ribbon, seen) ||
            !CapturedSound(rec.ToriKasu, Kind::Chaff, seen))
            return false;
    }
    if (!Sound(game.BafudaCode, seen)) return false;
    const std::span<const FudaCode> pile(game.YamafudaCode);
    // Sound alone would let an empty slot below YamaCount pass.
    for (const FudaCode card : pile.first(game.YamaCount))
        if (card == kNoFuda) return false;
    if (!Sound(pile.first(game.YamaCount), seen)) return false;
    for (const FudaCode card : pile.subspan(game.YamaCount))
        if (card != kNoFuda) return false;
    // Repeats were already rejected, so all 48 low bits set means every card appears exactly once.
    return seen == (std::uint64_t{1} << kDeckSize) - 1;
}

// A capture takes two cards of a month, or all four: no player holds an odd number of one.
std::string CapturedInPairs(const Game& game) {
    for (int p = 0; p < kPlayers; ++p)
        for (int m = 1; m <= 12; ++m) {
            // Reads ToriSet, which CardPlaces compares with the arrays first. Example: TukiSet(3)
            // covers cards 8..11; holding 8 and 10 gives 2 and passes, holding 8 alone gives 1 and
            // fails.
            const int held = std::popcount(game.Players[p].ToriSet & TukiSet(m));
            if (held % 2 != 0)
                return "player " + std::to_string(p) + " has captured " + std::to_string(held) +
                       " cards of month " + std::to_string(m);
        }
    return {};
}

}  // namespace

// ToriSet is compared first, because the later checks read it. The lowest card where the two sets
// differ is named: if ToriSet holds card 9 and the arrays do not, the message says the set holds
// card 9.
std::string CardPlaces(const Game& game) {
    for (int p = 0; p < kPlayers; ++p) {
        const FudaSet kept = game.Players[p].ToriSet;
        const FudaSet read = TorifudaSetOf(game.Players[p]);
        if (kept != read) {
            const int card = std::countr_zero(kept ^ read);
            return "player " + std::to_string(p) + "'s captured set " +
                   ((kept >> card & 1) != 0 ? "holds " : "lacks ") + Card(card) +
                   ", unlike the captured arrays";
        }
    }
    // Fast path: with every card sound only the pairing is left to check; the slow walk below runs
    // only to word a fault.
    if (CardsSound(game)) return CapturedInPairs(game);
    // Reported on its own, so the message names the count rather than the pile slots it makes look
    // wrong.
    if (game.YamaCount < 0 || game.YamaCount > kYamaSlots)
        return Number("YamaCount", game.YamaCount);
    // The walk goes hands, captured arrays, field, pile, so each repeated card is reported at its
    // later place and names the earlier one.
    Places places;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        const auto player = static_cast<std::int8_t>(p);
        for (int s = 0; s < kTefudaSlots; ++s) {
            if (rec.Tefuda[s] == kNoFuda) continue;
            if (std::string broken =
                    places.Put(rec.Tefuda[s], {Array::Tefuda, player, static_cast<std::int8_t>(s)});
                !broken.empty())
                return broken;
        }
        // All four Captured calls run before any result is read, so the message is the first fault
        // in light, animal, ribbon, chaff order.
        for (std::string broken :
             {Captured(rec.ToriHikari, Array::ToriHikari, p, Kind::Light, places),
              Captured(rec.ToriTane, Array::ToriTane, p, Kind::Animal, places),
              Captured(rec.ToriTan, Array::ToriTan, p, Kind::Ribbon, places),
              Captured(rec.ToriKasu, Array::ToriKasu, p, Kind::Chaff, places)})
            if (!broken.empty()) return broken;
    }
    for (int s = 0; s < kBafudaSlots; ++s) {
        if (game.BafudaCode[s] == kNoFuda) continue;
        if (std::string broken =
                places.Put(game.BafudaCode[s], {Array::Bafuda, -1, static_cast<std::int8_t>(s)});
            !broken.empty())
            return broken;
    }
    for (int s = 0; s < kYamaSlots; ++s) {
        const int card = game.YamafudaCode[s];
        const Place where{Array::Yamafuda, -1, static_cast<std::int8_t>(s)};
        // Slots from YamaCount up must be empty and those below must be full: a pile of 19 fills
        // slots 0..18.
        if (s >= game.YamaCount) {
            if (card != kNoFuda)
                return Text(where) + " holds " + Card(card) + " above YamaCount " +
                       std::to_string(game.YamaCount);
        } else if (card == kNoFuda) {
            return Text(where) + " is empty below YamaCount " + std::to_string(game.YamaCount);
        } else if (std::string broken = places.Put(card, where); !broken.empty()) {
            return broken;
        }
    }
    if (const int missing = places.Missing(); missing >= 0) return Card(missing) + " is nowhere";
    return CapturedInPairs(game);
}

// Example: hands of 7, 7 and 6 pass with YamaCount 20; 7, 7 and 5 with YamaCount 19 fail the pair
// test, since 7 - 5 is 2.
std::string TurnBalance(const Game& game) {
    std::array<int, kPlayers> hand{};
    int total = 0;
    for (int p = 0; p < kPlayers; ++p) {
        hand[p] = CardsIn(game.Players[p].Tefuda);
        total += hand[p];
    }
    if (total != game.YamaCount)
        return "the hands hold " + std::to_string(total) + " cards (" + std::to_string(hand[0]) +
               ", " + std::to_string(hand[1]) + ", " + std::to_string(hand[2]) + ") but the pile " +
               std::to_string(game.YamaCount);
    for (int a = 0; a < kPlayers; ++a)
        for (int b = 0; b < kPlayers; ++b)
            if (hand[a] - hand[b] > 1)
                return "player " + std::to_string(a) + " holds " + std::to_string(hand[a]) +
                       " cards, player " + std::to_string(b) + " only " + std::to_string(hand[b]);
    return {};
}

std::string MonthState(const Game& game) {
    const auto rate = [](int r) { return r == 1 || r == 2 || r == 4; };
    if (!rate(game.BaRate)) return Number("BaRate", game.BaRate);
    if (!rate(game.PrevBaRate)) return Number("PrevBaRate", game.PrevBaRate);
    // The binding a month leaves is never above its own level.
    if (game.PrevBaRate > game.BaRate)
        return "PrevBaRate " + std::to_string(game.PrevBaRate) + " above BaRate " +
               std::to_string(game.BaRate);
    if (game.TukiNo < 1 || game.TukiNo > 12) return Number("TukiNo", game.TukiNo);
    if (game.OyaPlayer < 0 || game.OyaPlayer >= kPlayers)
        return Number("OyaPlayer", game.OyaPlayer);
    // Range-checked here so that DekiyakuState can index Players with SagePlayer.
    if (game.SageFlag && (game.SagePlayer < 0 || game.SagePlayer >= kPlayers))
        return "a sage stands but " + Number("SagePlayer", game.SagePlayer);
    if (!game.SageFlag && game.SagePlayer != -1)
        return "no sage stands but " + Number("SagePlayer", game.SagePlayer);
    if (game.GameState < kStatePlaying || game.GameState > kStateNoGame)
        return Number("GameState", game.GameState);
    return {};
}

std::string ScoresBalance(const Game& game) {
    const int sum = game.Players[0].Score + game.Players[1].Score + game.Players[2].Score;
    if (sum == 0) return {};
    return "scores " + std::to_string(game.Players[0].Score) + ", " +
           std::to_string(game.Players[1].Score) + ", " + std::to_string(game.Players[2].Score) +
           " sum to " + std::to_string(sum);
}

// Only codes 0..47 are counted, so empty slots add nothing; the one accepted end is 48 cards worth
// 264 points.
std::string PlayedOut(const Game& game) {
    std::array<int, kPlayers> points{};
    int cards = 0;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        for (auto arr :
             {std::span<const FudaCode>(rec.ToriHikari), std::span<const FudaCode>(rec.ToriTane),
              std::span<const FudaCode>(rec.ToriTan), std::span<const FudaCode>(rec.ToriKasu)})
            for (FudaCode c : arr)
                if (c >= 0 && c < kDeckSize) {
                    ++cards;
                    points[p] += kKindPoints[static_cast<int>(kKinds[c])];
                }
    }
    const int total = points[0] + points[1] + points[2];
    if (cards == kDeckSize && total == 264) return {};
    return "played out with " + std::to_string(cards) + " cards captured and " +
           std::to_string(total) + " points (" + std::to_string(points[0]) + ", " +
           std::to_string(points[1]) + ", " + std::to_string(points[2]) + ")";
}

namespace {

std::string Player(int p) {
    return "player " + std::to_string(p);
}

// With the human to play, each turn since the deal took one card from the hand of the
// player whose turn it was.
std::string HumanToPlay(const Game& game) {
    if (game.YamaCount == 0) return "the pile is empty with the human to play";
    // Example: YamaCount 19 means 2 turns played; with dealer 1 the next seat is (1 + 2) % 3 = 0,
    // the human, as required.
    const int played = kYamaSlots - game.YamaCount;
    if (const int next = (game.OyaPlayer + played) % kPlayers; next != 0)
        return Player(next) + " is to play after " + std::to_string(played) +
               " turns from dealer " + std::to_string(game.OyaPlayer);
    for (int p = 0; p < kPlayers; ++p) {
        const int first = (p - game.OyaPlayer + kPlayers) % kPlayers;  // the player's first turn
        // Rounds (played - first) / 3 up. With dealer 1 after 2 turns, player 1 (first 0) and
        // player 2 (first 1) have had one turn each and the human (first 2) none, so the hands
        // must hold 6, 6 and 7 cards.
        const int turns = (played + kPlayers - 1 - first) / kPlayers;
        const int held = CardsIn(game.Players[p].Tefuda);
        if (held != kTefudaSlots - turns)
            return Player(p) + " holds " + std::to_string(held) + " cards after " +
                   std::to_string(turns) + " turns";
    }
    return {};
}

// After every turn the mover's dekiyaku were checked, so each flag says what the captured
// cards make. 四光 is the one that may lag: it is not set when the fifth light came with
// the fourth, and stays set once 五光 follows.
std::string DekiyakuState(const Game& game) {
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        const FudaSet held = rec.ToriSet;
        const auto holds = [held](int k) {
            return (held & kDekiyakuCards[k]) == kDekiyakuCards[k];
        };
        // Card 42 is left out, so made[kNanatan] needs seven of the other ribbons.
        const int ribbons = std::popcount(held & TorifudaKindSet(2) & ~FudaBit(42));
        const bool made[] = {holds(kGokou), holds(kShikou), ribbons > 6, holds(kAotan),
                             holds(kAkatan)};
        for (int k = 0; k < kDekiyakuKinds; ++k) {
            // When 五光 is made, its four 四光 cards are held too, so made[kShikou] is true and either
            // 四光 flag passes; otherwise the flag and the cards must agree.
            const bool lagging = k == kShikou && made[kGokou];
            if (rec.DekiyakuFlag[k] != made[k] && !(lagging && made[k]))
                return Player(p) + "'s dekiyaku " + std::to_string(k) + " flag is " +
                       (rec.DekiyakuFlag[k] ? "set" : "clear") + " but the cards " +
                       (made[k] ? "make it" : "do not make it");
        }
        for (std::int16_t entry : rec.NewDekiyaku)
            if (entry < -1 || entry >= kDekiyakuKinds)
                return Player(p) + "'s NewDekiyaku holds " + std::to_string(entry);
    }
    if (!game.SageFlag) return {};
    // A sage is declared on the dekiyaku just made, and the label names them.
    const PlayerRecord& sage = game.Players[game.SagePlayer];
    // MonthState has already checked SagePlayer, and the loop above keeps first below
    // kDekiyakuKinds, so both indexes are in range.
    const int first = sage.NewDekiyaku[0];
    if (first < 0 || !sage.DekiyakuFlag[first])
        return "the sage of " + Player(game.SagePlayer) + " stands on no dekiyaku made";
    return {};
}

// The GameSpecialCount index allowed to grow by two a month.
constexpr int kTobikomi = 3;

// The first entry outside 0..limit(i), or -1.
int Outside(std::span<const std::int16_t> counts, const std::function<int(int)>& limit) {
    // limit is asked for each index, so one entry can have its own bound, as kTobikomi has in
    // GameSpecialCount.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] < 0 || counts[i] > limit(static_cast<int>(i))) return static_cast<int>(i);
    return -1;
}

// Example: "player 1's GameTeyakuCount(4) is 5 in month 3".
std::string CountSay(const Game& game, int p, const char* name, int i, int value) {
    return Player(p) + "'s " + name + "(" + std::to_string(i) + ") is " + std::to_string(value) +
           " in month " + std::to_string(game.TukiNo);
}

// The game's counts of the three kinds of yaku: `done` months' dekiyaku and special yaku,
// `teyakuMonths` months' teyaku.
std::string GameCounts(const Game& game, int done, int teyakuMonths) {
    // Example: in month 3, Counts passes done 2 and teyakuMonths 3, so dekiyaku counts may reach
    // 2, the kTobikomi count 4 and teyaku counts 3.
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        if (int i = Outside(rec.GameDekiyakuCount, [done](int) { return done; }); i >= 0)
            return CountSay(game, p, "GameDekiyakuCount", i, rec.GameDekiyakuCount[i]);
        if (int i = Outside(rec.GameSpecialCount,
                            [done](int k) { return k == kTobikomi ? 2 * done : done; });
            i >= 0)
            return CountSay(game, p, "GameSpecialCount", i, rec.GameSpecialCount[i]);
        if (int i = Outside(rec.GameTeyakuCount, [teyakuMonths](int) { return teyakuMonths; });
            i >= 0)
            return CountSay(game, p, "GameTeyakuCount", i, rec.GameTeyakuCount[i]);
    }
    return {};
}

// Special yaku are counted at the month's end only; the game's counts grow by at most one
// a month for each yaku (two for 飛込み), the teyaku's already at the deal.
std::string Counts(const Game& game) {
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        if (int i = Outside(rec.DekiyakuCount, [](int) { return 0; }); i >= 0)
            return CountSay(game, p, "DekiyakuCount", i, rec.DekiyakuCount[i]);
    }
    // Finished months bound the dekiyaku and special counts; this month's teyaku are already
    // counted, so TukiNo bounds those.
    if (std::string broken = GameCounts(game, game.TukiNo - 1, game.TukiNo); !broken.empty())
        return broken;
    for (int p = 0; p < kPlayers; ++p) {
        // A teyaku of this month was counted when it was dealt; a blow-out takes the
        // count back, so a flag over a count of 0 would end below zero.
        for (int t = 0; t < kTeyakuKinds; ++t)
            if (game.TeyakuFlags[p][t] && game.Players[p].GameTeyakuCount[t] < 1)
                return Player(p) + "'s teyaku " + std::to_string(t) +
                       " is flagged but GameTeyakuCount(" + std::to_string(t) + ") is " +
                       std::to_string(game.Players[p].GameTeyakuCount[t]);
    }
    return {};
}

}  // namespace

// Uses one bound for all three kinds, whereas Counts allows teyaku one month more.
std::string GameCountsFault(const Game& game, int months) {
    return GameCounts(game, months, months);
}

std::string WaitingFault(const Game& game) {
    // In this order: the later checks read slots and players the earlier ones vouched for.
    for (auto check : {CardPlaces, MonthState, HumanToPlay, ScoresBalance, DekiyakuState, Counts})
        if (std::string broken = check(game); !broken.empty()) return broken;
    // The checks above accept any GameState 0..3; waiting needs kStatePlaying exactly.
    if (game.GameState != kStatePlaying) return Number("GameState", game.GameState);
    return {};
}

}  // namespace hana
