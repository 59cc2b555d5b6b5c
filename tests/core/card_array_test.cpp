#include "core/card_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "support/month_game.h"

namespace hana {
namespace {

std::vector<int> Slots(const BafudaMatch& m) {
    return {m.slot.begin(), m.slot.begin() + m.count};
}

TEST(MatchBafuda, EmptySlotsAroundJanuaryCardsAreNotJanuary) {
    Game game = test::AfterMonthReset();
    game.BafudaCode[1] = 2;   // January chaff between empty slots
    game.BafudaCode[5] = 0;   // January light
    game.BafudaCode[7] = 4;   // February
    game.BafudaCode[13] = 3;  // an extra slot counts like any other
    EXPECT_EQ(Slots(MatchBafuda(game, 1)), (std::vector<int>{1, 5, 13}));
    EXPECT_EQ(Slots(MatchBafuda(game, 6)), (std::vector<int>{7}));
    EXPECT_EQ(MatchBafuda(game, 47).count, 0);
    EXPECT_EQ(MatchBafuda(game, kNoFuda).count, 0);
}

TEST(MatchBafuda, FindsAllFourOfAMonthOnTheDealtField) {
    Game game = test::AfterMonthReset();
    game.BafudaCode = {9, 40, 11, 8, 10, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Slots(MatchBafuda(game, 8)), (std::vector<int>{0, 2, 3, 4}));
}

// Every field a month can leave, and some it cannot, against the plain reading of the rule:
// the slots whose card is of the card's month, in slot order, at most four.
TEST(MatchBafuda, AgreesWithTheSlotBySlotRuleOnRandomFields) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> code(-3, 51);
    for (int round = 0; round < 2000; ++round) {
        Game game = test::AfterMonthReset();
        for (FudaCode& slot : game.BafudaCode) {
            slot = static_cast<FudaCode>(rng() % 3 == 0 ? kNoFuda : code(rng));
        }
        for (int card = -2; card < 52; ++card) {
            std::vector<int> expected;
            for (int s = 0; s < kBafudaSlots && expected.size() < 4; ++s) {
                const int c = game.BafudaCode[s];
                if (c >= 0 && card >= 0 && c / 4 == card / 4) expected.push_back(s);
            }
            ASSERT_EQ(Slots(MatchBafuda(game, card)), expected)
                << "round " << round << " card " << card;
        }
    }
}

TEST(TorifudaStore, EachCardGoesToItsKindInListOrderAfterEarlierCaptures) {
    Game game = test::AfterMonthReset();
    game.Players[1].ToriKasu[0] = 2;
    const FudaCode cards[] = {40, 41, 42, 43, 45, 29, 44};
    TorifudaStore(game, 1, cards);
    const PlayerRecord& rec = game.Players[1];
    EXPECT_EQ(rec.ToriHikari[0], 40);
    EXPECT_EQ(rec.ToriHikari[1], 44);
    EXPECT_EQ(rec.ToriTane[0], 41);
    EXPECT_EQ(rec.ToriTane[1], 29);
    EXPECT_EQ(rec.ToriTan[0], 42);
    EXPECT_EQ(rec.ToriKasu[0], 2);
    EXPECT_EQ(rec.ToriKasu[1], 43);
    EXPECT_EQ(rec.ToriKasu[2], 45);
    EXPECT_EQ(rec.ToriKasu[3], kNoFuda);
    EXPECT_EQ(game.Players[0].ToriKasu[0], kNoFuda);
}

// The kept set must say what a fresh read of the arrays says, also when a card finds its
// array full or is not a card at all.
TEST(TorifudaStore, KeepsTheCapturedSetAsTheArraysSayIt) {
    Game game = test::AfterMonthReset();
    game.Players[1].ToriHikari = {0, 8, 28, 40, 40};  // full
    TorifudaSetRebuild(game);
    const FudaCode cards[] = {44, 41, 48, -1, 2, 45};
    TorifudaStore(game, 1, cards);
    EXPECT_EQ(TorifudaSet(game, 1), TorifudaSetOf(game.Players[1]));
    EXPECT_EQ(TorifudaSet(game, 1),
              (FudaSet{1} << 0 | FudaSet{1} << 8 | FudaSet{1} << 28 | FudaSet{1} << 40 |
               FudaSet{1} << 41 | FudaSet{1} << 2 | FudaSet{1} << 45));
    EXPECT_EQ(TorifudaSet(game, 0), FudaSet{0});
}

// The arrays lie end to end and are read as one block: each array's first empty slot must
// be found within its own bounds, behind gaps, at its last slot and when it is full.
// The vector reads of the field and the captured arrays against their slot-by-slot twins,
// on slots holding empties, cards and values no slot should hold, the 16-bit extremes
// among them, where a wrapped subtraction would show.
TEST(CardArrayTwins, VectorAndPlainReadsAgreeOnRandomFieldsAndRecords) {
    std::mt19937 rng(11);
    const auto value = [&rng] {
        switch (rng() % 6) {
            case 0:
            case 1:
                return kNoFuda;
            case 2:
                return static_cast<FudaCode>(rng() % 2 ? INT16_MIN + rng() % 4
                                                       : INT16_MAX - rng() % 4);
            case 3:
                return static_cast<FudaCode>(static_cast<int>(rng() % 65536) - 32768);
            default:
                return static_cast<FudaCode>(rng() % kDeckSize);
        }
    };
    for (int round = 0; round < 5000; ++round) {
        Game game = test::AfterMonthReset();
        for (FudaCode& slot : game.BafudaCode) slot = value();
        for (int base :
             {-1, 0, 3, 4, 44, 47, 48, INT16_MIN, INT16_MAX, static_cast<int>(value())}) {
            for (int spread : {0, 3}) {
                ASSERT_EQ(FieldSlots(game, base, spread), FieldSlotsPlain(game, base, spread))
                    << "round " << round << " base " << base << " spread " << spread;
            }
        }
        PlayerRecord& rec = game.Players[round % kPlayers];
        for (FudaCode& slot : rec.ToriHikari) slot = value();
        for (FudaCode& slot : rec.ToriTane) slot = value();
        for (FudaCode& slot : rec.ToriTan) slot = value();
        for (FudaCode& slot : rec.ToriKasu) slot = value();
        ASSERT_EQ(EmptyToriSlots(rec), EmptyToriSlotsPlain(rec)) << "round " << round;
    }
}

TEST(TorifudaStore, FindsEachArraysFirstEmptySlotWithinItsBounds) {
    Game game = test::AfterMonthReset();
    PlayerRecord& rec = game.Players[2];
    rec.ToriHikari = {0, 8, 28, 40, 44};                 // full
    rec.ToriTane = {4, 12, 16, 20, 24, 29, 32, 36, -1};  // only the last slot empty
    rec.ToriTan[0] = 1;                                  // a gap behind slot 0
    rec.ToriTan[2] = 9;
    for (int s = 0; s < 24; ++s) rec.ToriKasu[s] = static_cast<FudaCode>(s < 23 ? 2 : -1);
    TorifudaSetRebuild(game);
    EXPECT_EQ(TorifudaFilled(rec), (std::array<int, 4>{5, 8, 1, 23}));
    const FudaCode cards[] = {41, 5, 13, 3, 6};
    TorifudaStore(game, 2, cards);
    EXPECT_EQ(rec.ToriTane[8], 41);
    EXPECT_EQ(rec.ToriTan[1], 5);
    EXPECT_EQ(rec.ToriTan[3], 13);
    EXPECT_EQ(rec.ToriKasu[23], 3);
    EXPECT_EQ(TorifudaFilled(rec), (std::array<int, 4>{5, 9, 4, 24}));
    EXPECT_EQ(TorifudaSet(game, 2), TorifudaSetOf(rec));
    EXPECT_EQ(TorifudaSet(game, 2) & FudaBit(6), FudaSet{0});  // chaff was full
    EXPECT_EQ(game.Players[1].ToriHikari[0], kNoFuda);
}

// A set of the listed cards.
FudaSet SetOfCards(std::initializer_list<int> cards) {
    FudaSet set = 0;
    for (int c : cards) set |= FudaBit(c);
    return set;
}

TEST(TorifudaSetRebuild, CountsEachCardInItsOwnKindWhereverItLies) {
    struct Case {
        const char* name;
        void (*lay)(PlayerRecord&);
        FudaSet expected;
    };
    const Case cases[] = {
        {"nothing captured", [](PlayerRecord&) {}, 0},
        {"stored from the front",
         [](PlayerRecord& r) {
             r.ToriHikari[0] = 44;
             r.ToriTane[0] = 41;
             r.ToriTan[0] = 42;
             r.ToriKasu[0] = 2;
             r.ToriKasu[1] = 47;
         },
         SetOfCards({44, 41, 42, 2, 47})},
        // Every slot is looked at, also after gaps and in the last one.
        {"behind gaps, in each array's last slot",
         [](PlayerRecord& r) {
             r.ToriHikari[4] = 0;
             r.ToriTane[8] = 4;
             r.ToriTan[9] = 1;
             r.ToriKasu[23] = 3;
             r.ToriKasu[22] = 46;
             r.ToriKasu[5] = 7;
         },
         SetOfCards({0, 4, 1, 3, 46, 7})},
        {"a card in another kind's array does not count",
         [](PlayerRecord& r) {
             r.ToriKasu[0] = 0;
             r.ToriHikari[0] = 2;
             r.ToriTan[1] = 5;
         },
         SetOfCards({5})},
        {"codes that are not cards are ignored",
         [](PlayerRecord& r) {
             r.ToriKasu[0] = 48;
             r.ToriKasu[1] = 64 + 2;
             r.ToriKasu[2] = -5;
             r.ToriKasu[3] = 63;
             r.ToriKasu[4] = 6;
         },
         SetOfCards({6})},
    };
    for (const Case& c : cases) {
        Game game = test::AfterMonthReset();
        c.lay(game.Players[1]);
        TorifudaSetRebuild(game);
        EXPECT_EQ(TorifudaSet(game, 1), c.expected) << c.name;
        EXPECT_EQ(TorifudaSet(game, 0), FudaSet{0}) << c.name;
    }
}

TEST(AppendFuda, FillsTheFirstEmptySlotAndRefusesWhenFull) {
    std::array<FudaCode, 3> a{5, -1, -1};
    EXPECT_TRUE(AppendFuda(a, 7));
    EXPECT_TRUE(AppendFuda(a, 9));
    EXPECT_FALSE(AppendFuda(a, 11));
    EXPECT_EQ(a, (std::array<FudaCode, 3>{5, 7, 9}));
}

TEST(ArraySort, SortsEqualValuesAndLeavesTheTailAlone) {
    std::array<std::int16_t, 8> a{3, 1, 3, -1, 1, 2, 0, -5};
    ArraySort(a, 6);
    EXPECT_EQ(a, (std::array<std::int16_t, 8>{-1, 1, 1, 2, 3, 3, 0, -5}));
    std::array<std::int16_t, 3> same{7, 7, 7};
    ArraySort(same, 3);
    EXPECT_EQ(same, (std::array<std::int16_t, 3>{7, 7, 7}));
}

TEST(TefudaFind, SlotOfTheCardOrMinusOne) {
    Game game;
    game.Players[2].Tefuda = {10, -1, 0, 33, 47, -1, 5};
    EXPECT_EQ(TefudaFind(game, 2, 0), 2);
    EXPECT_EQ(TefudaFind(game, 2, 47), 4);
    EXPECT_EQ(TefudaFind(game, 2, 1), -1);
}

}  // namespace
}  // namespace hana
