#include "invariants.h"

#include <array>
#include <span>
#include <sstream>

namespace hana::selfplay {
namespace {

// The deck's kinds written out once more, independent of FudaPoint, so that a wrong point
// table shows up as a card in the wrong captured array.
constexpr std::array<int, 5> kLights{0, 8, 28, 40, 44};
constexpr std::array<int, 9> kAnimals{4, 12, 16, 20, 24, 29, 32, 36, 41};
constexpr std::array<int, 10> kRibbons{1, 5, 9, 13, 17, 21, 25, 33, 37, 42};

enum class Kind { Light, Animal, Ribbon, Chaff };

constexpr Kind KindOf(int card) {
    for (int c : kLights)
        if (c == card) return Kind::Light;
    for (int c : kAnimals)
        if (c == card) return Kind::Animal;
    for (int c : kRibbons)
        if (c == card) return Kind::Ribbon;
    return Kind::Chaff;
}

constexpr int KindPoints(Kind kind) {
    switch (kind) {
        case Kind::Light:
            return 20;
        case Kind::Animal:
            return 10;
        case Kind::Ribbon:
            return 5;
        case Kind::Chaff:
            return 1;
    }
    return 0;
}

// Where each card was seen first, as text, while walking every array once.
class Places {
  public:
    bool Put(int card, const std::string& where, std::ostringstream& out) {
        if (card < 0 || card >= kDeckSize) {
            out << "card " << card << " in " << where << " is not a card";
            return false;
        }
        if (!seen_[card].empty()) {
            out << "card " << card << " is in " << seen_[card] << " and in " << where;
            return false;
        }
        seen_[card] = where;
        return true;
    }
    int Missing() const {
        for (int c = 0; c < kDeckSize; ++c)
            if (seen_[c].empty()) return c;
        return -1;
    }

  private:
    std::array<std::string, kDeckSize> seen_{};
};

std::string Slot(const char* array, int player, int slot) {
    std::ostringstream s;
    s << array;
    if (player >= 0) s << "[" << player << "]";
    s << "(" << slot << ")";
    return s.str();
}

bool Captured(std::span<const FudaCode> cards, const char* name, int player, Kind kind, bool strict,
              Places& places, std::ostringstream& out) {
    bool gap = false;
    for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
        const int card = cards[s];
        if (card == kNoFuda) {
            gap = true;
            continue;
        }
        const std::string where = Slot(name, player, s);
        if (gap && strict) {
            out << where << " holds card " << card << " behind an empty slot";
            return false;
        }
        if (!places.Put(card, where, out)) return false;
        if (KindOf(card) != kind) {
            out << "card " << card << " is stored in " << where << ", not its kind's array";
            return false;
        }
    }
    return true;
}

int CardsIn(std::span<const FudaCode> cards) {
    int n = 0;
    for (FudaCode c : cards) n += c != kNoFuda;
    return n;
}

}  // namespace

std::string CardPlaces(const Game& game, bool strict) {
    std::ostringstream out;
    if (game.YamaCount < 0 || game.YamaCount > kYamaSlots) {
        out << "YamaCount is " << game.YamaCount;
        return out.str();
    }
    Places places;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        for (int s = 0; s < kTefudaSlots; ++s)
            if (rec.Tefuda[s] != kNoFuda && !places.Put(rec.Tefuda[s], Slot("Tefuda", p, s), out))
                return out.str();
        if (!Captured(rec.ToriHikari, "ToriHikari", p, Kind::Light, strict, places, out) ||
            !Captured(rec.ToriTane, "ToriTane", p, Kind::Animal, strict, places, out) ||
            !Captured(rec.ToriTan, "ToriTan", p, Kind::Ribbon, strict, places, out) ||
            !Captured(rec.ToriKasu, "ToriKasu", p, Kind::Chaff, strict, places, out))
            return out.str();
    }
    for (int s = 0; s < kBafudaSlots; ++s)
        if (game.BafudaCode[s] != kNoFuda &&
            !places.Put(game.BafudaCode[s], Slot("BafudaCode", -1, s), out))
            return out.str();
    for (int s = 0; s < kYamaSlots; ++s) {
        const int card = game.YamafudaCode[s];
        if (s >= game.YamaCount) {
            if (strict && card != kNoFuda) {
                out << "YamafudaCode(" << s << ") holds card " << card << " above YamaCount "
                    << game.YamaCount;
                return out.str();
            }
        } else if (card == kNoFuda) {
            out << "YamafudaCode(" << s << ") is empty below YamaCount " << game.YamaCount;
            return out.str();
        } else if (!places.Put(card, Slot("YamafudaCode", -1, s), out)) {
            return out.str();
        }
    }
    if (const int missing = places.Missing(); missing >= 0)
        out << "card " << missing << " is nowhere";
    return out.str();
}

std::string TurnBalance(const Game& game) {
    std::ostringstream out;
    std::array<int, kPlayers> hand{};
    int total = 0;
    for (int p = 0; p < kPlayers; ++p) {
        hand[p] = CardsIn(game.Players[p].Tefuda);
        total += hand[p];
    }
    if (total != game.YamaCount) {
        out << "the hands hold " << total << " cards (" << hand[0] << ", " << hand[1] << ", "
            << hand[2] << ") but the pile " << game.YamaCount;
        return out.str();
    }
    for (int a = 0; a < kPlayers; ++a)
        for (int b = 0; b < kPlayers; ++b)
            if (hand[a] - hand[b] > 1) {
                out << "player " << a << " holds " << hand[a] << " cards, player " << b << " only "
                    << hand[b];
                return out.str();
            }
    return {};
}

std::string MonthState(const Game& game) {
    std::ostringstream out;
    const auto rate = [](int r) { return r == 1 || r == 2 || r == 4; };
    if (!rate(game.BaRate))
        out << "BaRate is " << game.BaRate;
    else if (!rate(game.PrevBaRate))
        out << "PrevBaRate is " << game.PrevBaRate;
    else if (game.TukiNo < 1 || game.TukiNo > 12)
        out << "TukiNo is " << game.TukiNo;
    else if (game.OyaPlayer < 0 || game.OyaPlayer >= kPlayers)
        out << "OyaPlayer is " << game.OyaPlayer;
    else if (game.SageFlag && (game.SagePlayer < 0 || game.SagePlayer >= kPlayers))
        out << "a sage stands with SagePlayer " << game.SagePlayer;
    else if (!game.SageFlag && game.SagePlayer != -1)
        out << "no sage stands but SagePlayer is " << game.SagePlayer;
    else if (game.GameState < kStatePlaying || game.GameState > kStateNoGame)
        out << "GameState is " << game.GameState;
    return out.str();
}

std::string ScoresBalance(const Game& game) {
    const int sum = game.Players[0].Score + game.Players[1].Score + game.Players[2].Score;
    if (sum == 0) return {};
    std::ostringstream out;
    out << "scores " << game.Players[0].Score << ", " << game.Players[1].Score << ", "
        << game.Players[2].Score << " sum to " << sum;
    return out.str();
}

std::string PlayedOut(const Game& game) {
    std::ostringstream out;
    std::array<int, kPlayers> points{};
    int cards = 0;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& rec = game.Players[p];
        for (auto arr :
             {std::span<const FudaCode>(rec.ToriHikari), std::span<const FudaCode>(rec.ToriTane),
              std::span<const FudaCode>(rec.ToriTan), std::span<const FudaCode>(rec.ToriKasu)})
            for (FudaCode c : arr)
                if (c != kNoFuda) {
                    ++cards;
                    points[p] += KindPoints(KindOf(c));
                }
    }
    const int total = points[0] + points[1] + points[2];
    if (cards != kDeckSize || total != 264)
        out << "played out with " << cards << " cards captured and " << total << " points ("
            << points[0] << ", " << points[1] << ", " << points[2] << ")";
    return out.str();
}

}  // namespace hana::selfplay
