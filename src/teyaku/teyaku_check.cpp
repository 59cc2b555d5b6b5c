/*
 * Finds each seat's teyaku in the dealt hand by two independent tests: one by how many cards each
 * month holds, one by the kinds of card held. A Judge per seat runs each test through Logged,
 * which sets at most one flag per test in game.TeyakuFlags, shows the cards that make it through
 * the teyaku_show functions, marks them in the player's TeyakuShown and appends one TeyakuShow log
 * entry when a test finds something. Three-card months are appended to SanbonMonth as two-digit
 * text.
 */
#include "teyaku/teyaku_check.h"

#include <algorithm>

#include "core/card_array.h"
#include "teyaku/teyaku_show.h"
#include "teyaku/teyaku_values.h"

namespace hana {

namespace {

constexpr int kMonths = 12;
constexpr FudaCode kNovLight = 40;
constexpr FudaCode kNovAnimal = 41;
constexpr FudaCode kNovRibbon = 42;

// FudaMonth is 0-based, hence the +1; index 0 stays unused, so counts[m] is the number of cards of
// month m.
std::array<int, kMonths + 1> MonthCounts(const TefudaCards& hand) {
    std::array<int, kMonths + 1> counts{};  // by month number 1..12
    for (FudaCode card : hand) {
        if (card != kNoFuda) ++counts[FudaMonth(card) + 1];
    }
    return counts;
}

// The pattern's digits read as a decimal number, "1123" as 1123; 0 for an empty hand.
// Seven cards give single-digit counts, so counting how many months have each count
// sorts them.
int PatternNumber(const std::array<int, kMonths + 1>& counts) {
    // Index n counts the months holding n cards; index 0 collects the empty months and is never
    // read.
    std::array<int, kTefudaSlots + 1> months{};
    for (int m = 1; m <= kMonths; ++m) ++months[counts[m]];
    int number = 0;
    for (int n = 1; n <= kTefudaSlots; ++n) {
        for (int k = 0; k < months[n]; ++k) number = number * 10 + n;
    }
    return number;
}

// Always two characters, 4 giving "04", so several months joined stay in fixed pairs.
std::string TwoDigits(int month) {
    return std::string(1, static_cast<char>('0' + month / 10)) +
           static_cast<char>('0' + month % 10);
}

// April, May and July make a three-card month a "立三本".
bool TateMonth(int month) {
    return month == 4 || month == 5 || month == 7;
}

class Judge {
  public:
    Judge(Game& game, Table& table, int player)
        : game_(game), table_(table), player_(player), hand_(game.Players[player].Tefuda) {}

    void MonthGroup();
    void KindGroup();
    // Runs one group and logs the teyaku it found with the cards shown for it.
    void Logged(void (Judge::*group)()) {
        // Reset so that a test finding nothing logs nothing and the logged cards belong to this
        // test alone.
        found_ = -1;
        shown_ = 0;
        (this->*group)();
        if (found_ < 0) return;
        game_.Log.Append({MonthLogKind::TeyakuShow, static_cast<std::int8_t>(player_), kNoFuda,
                          shown_, static_cast<std::int16_t>(found_)});
    }

  private:
    void Set(int index) {
        game_.TeyakuFlags[player_][index] = true;
        found_ = index;
    }
    bool Holds(int code) const { return TefudaFind(game_, player_, code) >= 0; }
    bool HoldsDecemberChaff() const { return Holds(45) && Holds(46) && Holds(47); }
    void ShowMonth(int month) {
        for (int s = 0; s < kTefudaSlots; ++s) {
            if (hand_[s] != kNoFuda && FudaMonth(hand_[s]) + 1 == month) MarkShown(s);
        }
        TeyakuTukiShow(game_, table_, player_, month);
    }
    void ShowSlot(int slot) {
        // TefudaFind gives -1 for a card not held; such a slot marks nothing here, and
        // TeyakuFudaShow returns early for it too.
        if (slot >= 0 && slot < kTefudaSlots && hand_[slot] != kNoFuda) MarkShown(slot);
        TeyakuFudaShow(game_, table_, player_, slot);
    }
    // Face up for everyone from now on.
    void MarkShown(int slot) {
        game_.Players[player_].TeyakuShown |= FudaBit(hand_[slot]);
        shown_ |= FudaBit(hand_[slot]);
    }
    void ShowAll() {
        for (int s = 0; s < kTefudaSlots; ++s) ShowSlot(s);
    }
    void ShowCard(int code) { ShowSlot(TefudaFind(game_, player_, code)); }
    // Every card whose points differ from `points`, in slot order.
    void ShowAllBut(int points) {
        for (int s = 0; s < kTefudaSlots; ++s) {
            if (FudaPoint(hand_[s]) != points) ShowSlot(s);
        }
    }
    // Every card without `points` is chaff or one of the two named cards.
    bool RestIsChaff(int points, int a, int b) const {
        return std::all_of(hand_.begin(), hand_.end(), [&](FudaCode c) {
            const int p = FudaPoint(c);
            return p == points || p == 1 || c == a || c == b;
        });
    }
    int Count(int points) const {
        return static_cast<int>(std::count_if(hand_.begin(), hand_.end(),
                                              [&](FudaCode c) { return FudaPoint(c) == points; }));
    }

    void OneSanbon(int month);
    void TwoSanbon(int first, int second);

    Game& game_;
    Table& table_;
    int player_;
    const TefudaCards& hand_;
    int found_ = -1;
    FudaSet shown_ = 0;
};

void Judge::MonthGroup() {
    // As a number rather than TukiPattern's text: every hand at every deal is asked.
    const auto counts = MonthCounts(hand_);
    const int pattern = PatternNumber(counts);
    // An empty hand has no digits and so no month teyaku.
    if (pattern == 0) return;
    const auto monthsWith = [&](int n) {
        std::array<int, 3> months{};
        int found = 0;
        for (int m = 1; m <= kMonths && found < 3; ++m) {
            if (counts[m] == n) months[found++] = m;
        }
        return months;
    };

    // The exact patterns come first because 34 and 124 also end in 4, and 223 and 133 in 3, so the
    // last-digit tests below would take them; 1114, for example, falls through to teshi for its
    // four-card month.
    if (pattern == 34) {
        Set(kShisan);
        ShowAll();
    } else if (pattern == 124) {
        Set(kIchiniShi);
        ShowAll();
    } else if (pattern == 223) {
        Set(kHaneken);
        ShowAll();
    } else if (pattern % 10 == 4) {
        Set(kTeshi);
        ShowMonth(monthsWith(4)[0]);
    } else if (pattern == 1222) {
        Set(kKuttsuki);
        for (int m : monthsWith(2)) ShowMonth(m);
    } else if (pattern == 133) {
        const auto months = monthsWith(3);
        TwoSanbon(months[0], months[1]);
    } else if (pattern % 10 == 3) {
        OneSanbon(monthsWith(3)[0]);
    }
}

void Judge::OneSanbon(int month) {
    game_.SanbonMonth[player_] += TwoDigits(month);
    // With a single three-card month, holding December's three chaff cards means that month is
    // December, so it counts as tate whatever TateMonth says.
    if (HoldsDecemberChaff()) {
        Set(kTatesanbon);
        ShowMonth(12);
        return;
    }
    Set(TateMonth(month) ? kTatesanbon : kSanbon);
    ShowMonth(month);
}

void Judge::TwoSanbon(int first, int second) {
    game_.SanbonMonth[player_] += TwoDigits(first) + TwoDigits(second);
    bool tate = false;
    if (HoldsDecemberChaff()) {
        tate = true;
        ShowMonth(12);
        ShowMonth(first);  // December is the second: the other month comes first
    } else {
        ShowMonth(first);
        ShowMonth(second);
        tate = TateMonth(first) || TateMonth(second);
    }
    Set(tate ? kNitatesanbon : kNisanbon);
}

void Judge::KindGroup() {
    const int lights = Count(20);
    const int animals = Count(10);
    const int ribbons = Count(5);

    // Pikaichi is tried before karasu, so a hand whose one light is November's and whose other
    // cards are chaff counts as pikaichi, not karasu.
    if (lights == 1 && RestIsChaff(20, kNovAnimal, kNovRibbon)) {
        Set(kPikaichi);
        ShowAllBut(20);
    } else if (lights == 2 && Holds(kNovLight) && RestIsChaff(20, kNovAnimal, kNovRibbon)) {
        Set(kPikaichi);
        ShowAllBut(20);
        ShowCard(kNovLight);
    } else if (KarasuCheck(hand_)) {
        Set(kKarasu);
        ShowAll();
    } else if (animals == 1 && RestIsChaff(10, kNovLight, kNovRibbon)) {
        Set(kToichi);
        ShowAllBut(10);
    } else if (animals == 2 && Holds(kNovAnimal) && RestIsChaff(10, kNovLight, kNovRibbon)) {
        Set(kToichi);
        ShowAllBut(10);
        ShowCard(kNovAnimal);
    } else if (ribbons >= 2 && RestIsChaff(5, kNovLight, kNovAnimal)) {
        Set(kAka);
        ShowAllBut(5);
    } else if (ribbons == 1 && RestIsChaff(5, kNovLight, kNovAnimal)) {
        Set(kTanichi);
        ShowAllBut(5);
    }
}

}  // namespace

std::string TukiPattern(const TefudaCards& hand) {
    const int number = PatternNumber(MonthCounts(hand));
    return number == 0 ? std::string() : std::to_string(number);
}

bool KarasuCheck(const TefudaCards& hand) {
    return std::all_of(hand.begin(), hand.end(),
                       [](FudaCode c) { return FudaPoint(c) == 1 || (c >= 40 && c <= 43); });
}

// Each seat's month test is logged before its kind test, so a seat gets at most two flags and two
// log entries per deal.
void TeyakuCheck(Game& game, Table& table) {
    for (int p = 0; p < kPlayers; ++p) {
        Judge judge(game, table, p);
        judge.Logged(&Judge::MonthGroup);
        judge.Logged(&Judge::KindGroup);
    }
}

bool TeyakuExist(const Game& game) {
    for (const auto& flags : game.TeyakuFlags) {
        for (bool flag : flags) {
            if (flag) return true;
        }
    }
    return false;
}

}  // namespace hana
