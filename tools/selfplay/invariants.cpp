/*
 * Checks a Game during self-play, each check returning empty text or one sentence naming the
 * fault. CardPlaces first compares each player's kept captured set with the set rebuilt from the
 * arrays. It then runs a fast bitmask pass over the hands, the captured arrays, the field and the
 * pile. Only when that pass fails does it walk the same arrays again in the same order through
 * Places, which remembers where each card was first seen, so it can word the first fault. Card
 * kinds and their points come from tables kept here, which PlayedOut also uses. The remaining
 * checks compare counters and ranges directly.
 */
#include "selfplay/invariants.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "core/card_array.h"

namespace hana::selfplay {
namespace {

// The deck's kinds written out once more, independent of FudaPoint, so that a wrong point
// table shows up as a card in the wrong captured array.
constexpr std::array<int, 5> kLights{0, 8, 28, 40, 44};
// Lights, animals and ribbons cover 5 + 9 + 10 = 24 of the 48 cards; kKinds leaves the other 24 as
// chaff.
constexpr std::array<int, 9> kAnimals{4, 12, 16, 20, 24, 29, 32, 36, 41};
constexpr std::array<int, 10> kRibbons{1, 5, 9, 13, 17, 21, 25, 33, 37, 42};

enum class Kind : std::uint8_t { Light, Animal, Ribbon, Chaff };

// Built at compile time: every card starts as Chaff and each list overwrites its own cards, so a
// code listed twice keeps the kind of the last list.
constexpr std::array<Kind, kDeckSize> kKinds = [] {
    std::array<Kind, kDeckSize> kinds{};
    kinds.fill(Kind::Chaff);
    for (int c : kLights) kinds[c] = Kind::Light;
    for (int c : kAnimals) kinds[c] = Kind::Animal;
    for (int c : kRibbons) kinds[c] = Kind::Ribbon;
    return kinds;
}();

// Indexed in Kind's order. Over the whole deck 5·20 + 9·10 + 10·5 + 24·1 = 264, the total that
// PlayedOut expects.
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

// Indexed by Array's value, so this order must follow the enum; None prints as nothing.
constexpr const char* kArrayNames[] = {"",        "Tefuda",   "ToriHikari", "ToriTane",
                                       "ToriTan", "ToriKasu", "BafudaCode", "YamafudaCode"};

// A card's location in three bytes; player -1 marks the field and the pile, which belong to no
// player.
struct Place {
    Array array = Array::None;
    std::int8_t player = -1;
    std::int8_t slot = 0;
};

// Example: {Tefuda, 1, 3} gives "Tefuda[1](3)" and {Bafuda, -1, 2} gives "BafudaCode(2)".
std::string Text(Place p) {
    std::string s = kArrayNames[static_cast<int>(p.array)];
    if (p.player >= 0) s += "[" + std::to_string(p.player) + "]";
    return s + "(" + std::to_string(p.slot) + ")";
}

std::string Card(int card) {
    return "card " + std::to_string(card);
}

// Remembers the first place each card was put, so a second sighting can name both places.
class Places {
  public:
    // Empty when the card is new here.
    std::string Put(int card, Place where) {
        // The range is checked before seen_ is indexed.
        if (card < 0 || card >= kDeckSize)
            return Card(card) + " in " + Text(where) + " is not a card";
        if (seen_[card].array != Array::None)
            return Card(card) + " is in " + Text(seen_[card]) + " and in " + Text(where);
        seen_[card] = where;
        return {};
    }
    // Returns the lowest card that was never put, or -1 when all were placed.
    int Missing() const {
        for (int c = 0; c < kDeckSize; ++c)
            if (seen_[c].array == Array::None) return c;
        return -1;
    }

  private:
    std::array<Place, kDeckSize> seen_{};
};

// The worded twin of CapturedSound, reporting the first fault it meets: a card behind an empty
// slot when strict, an out-of-range or repeated card through Places, or a card of another kind.
// Example: strictly, {a, kNoFuda, b} reports b at slot 2.
std::string Captured(std::span<const FudaCode> cards, Array array, int player, Kind kind,
                     bool strict, Places& places) {
    bool gap = false;
    for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
        const int card = cards[s];
        if (card == kNoFuda) {
            gap = true;
            continue;
        }
        const Place where{array, static_cast<std::int8_t>(player), static_cast<std::int8_t>(s)};
        if (gap && strict) return Text(where) + " holds " + Card(card) + " behind an empty slot";
        if (std::string broken = places.Put(card, where); !broken.empty()) return broken;
        if (kKinds[card] != kind)
            return Card(card) + " is stored in " + Text(where) + ", not its kind's array";
    }
    return {};
}

// Counts the filled slots of an array.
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
bool CapturedSound(std::span<const FudaCode> cards, Kind kind, bool strict, std::uint64_t& seen) {
    bool gap = false;
    for (const FudaCode card : cards) {
        if (card == kNoFuda) {
            gap = true;
            continue;
        }
        // The range is checked before kKinds and the shift use the card; the mask holds one bit
        // per card, which needs kDeckSize of at most 64.
        if (card < 0 || card >= kDeckSize || (gap && strict) || kKinds[card] != kind) return false;
        const std::uint64_t bit = std::uint64_t{1} << card;
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

// Used for the hands, field and pile: it checks only range and repeats, with no kind.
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

// One mask is shared across every array, so a card found twice fails at once, and the final
// comparison catches a card found nowhere.
bool CardsSound(const Game& game, bool strict) {
    if (game.YamaCount < 0 || game.YamaCount > kYamaSlots) return false;
    std::uint64_t seen = 0;
    for (const PlayerRecord& rec : game.Players) {
        if (!Sound(rec.Tefuda, seen) || !CapturedSound(rec.ToriHikari, Kind::Light, strict, seen) ||
            !CapturedSound(rec.ToriTane, Kind::Animal, strict, seen) ||
            !CapturedSound(rec.ToriTan, Kind::Ribbon, strict, seen) ||
            !CapturedSound(rec.ToriKasu, Kind::Chaff, strict, seen))
            return false;
    }
    if (!Sound(game.BafudaCode, seen)) return false;
    const std::span<const FudaCode> pile(game.YamafudaCode);
    // Every pile slot below YamaCount must hold a card; YamaCount was already bounded, so first()
    // stays inside the array.
    for (const FudaCode card : pile.first(game.YamaCount))
        if (card == kNoFuda) return false;
    if (!Sound(pile.first(game.YamaCount), seen)) return false;
    // Loosely, slots above YamaCount are ignored whatever they hold.
    if (strict)
        for (const FudaCode card : pile.subspan(game.YamaCount))
            if (card != kNoFuda) return false;
    // With repeats already rejected, all 48 bits set means each card was found exactly once.
    return seen == (std::uint64_t{1} << kDeckSize) - 1;
}

}  // namespace

// The ToriSet comparison runs first and on its own, so a mismatch is reported even when every card
// lies in a valid place.
std::string CardPlaces(const Game& game, bool strict) {
    for (int p = 0; p < kPlayers; ++p) {
        const FudaSet kept = game.Players[p].ToriSet;
        const FudaSet read = TorifudaSetOf(game.Players[p]);
        if (kept != read) {
            // The lowest card on which the kept and rebuilt sets differ; its bit in kept tells
            // whether the kept set holds it extra or lacks it.
            const int card = std::countr_zero(kept ^ read);
            return "player " + std::to_string(p) + "'s captured set " +
                   ((kept >> card & 1) != 0 ? "holds " : "lacks ") + Card(card) +
                   ", unlike the captured arrays";
        }
    }
    // Text is built only when the fast pass fails; the walk below uses the same order (each
    // player's hand and captured arrays, then the field, then the pile) to find the first fault.
    if (CardsSound(game, strict)) return {};
    if (game.YamaCount < 0 || game.YamaCount > kYamaSlots)
        return Number("YamaCount", game.YamaCount);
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
        // All four texts are built before any is checked, so cards from later arrays are still
        // put, but the first non-empty text is the one returned.
        for (std::string broken :
             {Captured(rec.ToriHikari, Array::ToriHikari, p, Kind::Light, strict, places),
              Captured(rec.ToriTane, Array::ToriTane, p, Kind::Animal, strict, places),
              Captured(rec.ToriTan, Array::ToriTan, p, Kind::Ribbon, strict, places),
              Captured(rec.ToriKasu, Array::ToriKasu, p, Kind::Chaff, strict, places)})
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
        // In loose mode, slots above YamaCount are skipped entirely.
        if (s >= game.YamaCount) {
            if (strict && card != kNoFuda)
                return Text(where) + " holds " + Card(card) + " above YamaCount " +
                       std::to_string(game.YamaCount);
        } else if (card == kNoFuda) {
            return Text(where) + " is empty below YamaCount " + std::to_string(game.YamaCount);
        } else if (std::string broken = places.Put(card, where); !broken.empty()) {
            return broken;
        }
    }
    // Reached only when no card was out of range, repeated or misfiled, so what remains is a card
    // absent from every array.
    if (const int missing = places.Missing(); missing >= 0) return Card(missing) + " is nowhere";
    return {};
}

// Example: hands of 7, 7 and 6 hold 20 cards and need YamaCount 20; hands of 8 and 6 differ by two
// and fail.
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
    // Every ordered pair is tried, so the report names the larger hand first.
    for (int a = 0; a < kPlayers; ++a)
        for (int b = 0; b < kPlayers; ++b)
            if (hand[a] - hand[b] > 1)
                return "player " + std::to_string(a) + " holds " + std::to_string(hand[a]) +
                       " cards, player " + std::to_string(b) + " only " + std::to_string(hand[b]);
    return {};
}

std::string MonthState(const Game& game) {
    // The field level and the carried level must each be 1, 2 or 4.
    const auto rate = [](int r) { return r == 1 || r == 2 || r == 4; };
    if (!rate(game.BaRate)) return Number("BaRate", game.BaRate);
    if (!rate(game.PrevBaRate)) return Number("PrevBaRate", game.PrevBaRate);
    if (game.TukiNo < 1 || game.TukiNo > 12) return Number("TukiNo", game.TukiNo);
    if (game.OyaPlayer < 0 || game.OyaPlayer >= kPlayers)
        return Number("OyaPlayer", game.OyaPlayer);
    // SagePlayer must be a seat exactly when a sage stands, and -1 otherwise.
    if (game.SageFlag && (game.SagePlayer < 0 || game.SagePlayer >= kPlayers))
        return "a sage stands but " + Number("SagePlayer", game.SagePlayer);
    if (!game.SageFlag && game.SagePlayer != -1)
        return "no sage stands but " + Number("SagePlayer", game.SagePlayer);
    // Any value from kStatePlaying through kStateNoGame is accepted.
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

// Counts only codes in 0..47, so empty slots are skipped, and scores each card by kKinds rather
// than the game's point table.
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
    // Both conditions must hold: every card captured and the kind points adding up to 264.
    if (cards == kDeckSize && total == 264) return {};
    return "played out with " + std::to_string(cards) + " cards captured and " +
           std::to_string(total) + " points (" + std::to_string(points[0]) + ", " +
           std::to_string(points[1]) + ", " + std::to_string(points[2]) + ")";
}

}  // namespace hana::selfplay
