/*
 * Tests for starting a month. FudaDeal shuffles, cuts and deals a deck. MonthStart runs the clear,
 * the deal, the field level and the month's steps in a fixed order. MonthReset clears per-month
 * state, BaRateDecide sets the field level from the lights on the field and the binding carried
 * from the previous month, and TableClear empties the display. The fake table records every
 * display call as a string, and the scripted random source must be drained exactly, so each test
 * pins both the calls made and the number of draws.
 */
#include "core/month_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/card_array.h"
#include "core/kan_text.h"
#include "core/table_clear.h"
#include "support/fake_table.h"
#include "support/scripted_random.h"

namespace hana {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Cards in code order 0 to 47, so a shuffle that only swaps cards with themselves leaves the deck
// unchanged.
Deck OrderedDeck() {
    Deck deck;
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    return deck;
}

// 500 swaps of a card with itself, then the given cut: the deck is only cut.
void ScriptFullShuffle(test::ScriptedRandom& random, int cut) {
    for (int i = 0; i < 1000; ++i) random.PushInt(0, 48);
    random.PushInt(cut, 48);
}

// A deck whose first 27 cards are the given hands and field, the rest in code order.
Deck DeckWith(std::vector<FudaCode> front) {
    Deck deck;
    // Marks the cards placed in front so that the unused codes can follow in ascending order.
    std::vector<bool> used(kDeckSize);
    int i = 0;
    for (FudaCode c : front) {
        deck[i++] = c;
        used[c] = true;
    }
    for (FudaCode c = 0; c < kDeckSize; ++c) {
        if (!used[c]) deck[i++] = c;
    }
    return deck;
}

struct MonthStartTest : ::testing::Test {
    Game game;
    // game is declared first, so it exists before the fake table that refers to it.
    test::FakeTable table{game};
    test::ScriptedRandom random;
};

TEST_F(MonthStartTest, LightShuffleMakesFiveToTwentySwapsThenCuts) {
    for (int extra : {0, 15}) {
        Deck deck = OrderedDeck();
        test::ScriptedRandom light;
        light.PushInt(0, 4);       // one in four: the light shuffle
        // A draw of n out of 16 gives 5 + n swaps, so 0 and 15 cover the whole range from five to
        // twenty.
        light.PushInt(extra, 16);  // 5 + extra swaps
        Deck expected = deck;
        for (int i = 0; i < 5 + extra; ++i) {
            // Two different position patterns; for example, the first swap exchanges slots 0 and
            // 5. expected receives the same swaps.
            const int a = (i * 7) % 48, b = (i * 13 + 5) % 48;
            light.PushInt(a, 48);
            light.PushInt(b, 48);
            std::swap(expected[a], expected[b]);
        }
        light.PushInt(0, 48);  // cut 0
        MonthReset(game, table);
        FudaDeal(game, table, light, deck, false);
        EXPECT_EQ(deck, expected) << extra;
        EXPECT_TRUE(light.Empty()) << extra;
        // One draw chooses the light shuffle, one sets the swap count, two per swap pick the slots
        // and one picks the cut: 13 draws for extra 0 and 43 for extra 15.
        EXPECT_EQ(light.drawn, 2 + 2 * (5 + extra) + 1);
        // FudaDeal reseeds the source once per deal.
        EXPECT_EQ(light.reseeds, 1);
    }
}

TEST_F(MonthStartTest, WithoutFullShuffleThreeInFourStillSwap500Times) {
    for (int draw : {1, 2, 3}) {
        Deck deck = OrderedDeck();
        test::ScriptedRandom r;
        // Any draw other than 0 out of 4 falls back to the 500-swap shuffle, which takes exactly
        // the 1001 draws queued here.
        r.PushInt(draw, 4);
        for (int i = 0; i < 1000; ++i) r.PushInt(0, 48);
        r.PushInt(0, 48);
        FudaDeal(game, table, r, deck, false);
        EXPECT_TRUE(r.Empty()) << draw;
    }
}

TEST_F(MonthStartTest, CutOfZeroKeepsTheDeckAndCutOf47BringsTheLastCardFirst) {
    Deck deck = OrderedDeck();
    ScriptFullShuffle(random, 0);
    FudaDeal(game, table, random, deck, true);
    EXPECT_EQ(deck, OrderedDeck());

    Deck cut = OrderedDeck();
    ScriptFullShuffle(random, 47);
    FudaDeal(game, table, random, cut, true);
    // A cut of c starts the deck at old position c, so cut 47 gives 47, 0, 1, ..., 46.
    EXPECT_EQ(cut[0], 47);
    EXPECT_EQ(cut[1], 0);
    EXPECT_EQ(cut[47], 46);
}

TEST_F(MonthStartTest, DealsInBlocksAndTurnsTheLastDeckCardFirst) {
    MonthReset(game, table);
    // Each block of seven is one player's hand, which shows that hands are dealt seven at a time
    // rather than in turns.
    Deck deck = DeckWith({47, 3, 12, 5,  30, 1, 20,  // player 0, unsorted
                          46, 2, 13, 6,  31, 7, 21,  // player 1
                          45, 4, 14, 22, 32, 9, 23,  // player 2
                          0,  8, 33, 36, 40, 41});   // field
    ScriptFullShuffle(random, 0);
    FudaDeal(game, table, random, deck, true);

    EXPECT_THAT(game.Players[0].Tefuda, ElementsAre(47, 3, 12, 5, 30, 1, 20));
    EXPECT_THAT(game.Players[1].Tefuda, ElementsAre(46, 2, 13, 6, 31, 7, 21));
    EXPECT_THAT(game.Players[2].Tefuda, ElementsAre(45, 4, 14, 22, 32, 9, 23));
    // The six field cards fill slots 0 to 5, and the other ten of the 16 slots stay empty.
    EXPECT_THAT(game.BafudaCode,
                ElementsAre(0, 8, 33, 36, 40, 41, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_THAT(game.YamafudaCode, ElementsAreArray(deck.begin() + 27, deck.end()));
    EXPECT_EQ(game.YamaCount, 21);
    // The last deck card sits at the top of the stack, at index YamaCount - 1.
    EXPECT_EQ(game.YamafudaCode[game.YamaCount - 1], deck[47]);
}

TEST_F(MonthStartTest, SortsOnlyTheHumansHandWhenAsked) {
    game.SortTefuda = true;
    MonthReset(game, table);
    Deck deck = DeckWith({47, 3, 12, 5, 30, 1, 20, 46, 2, 13, 6, 31, 7, 21});
    ScriptFullShuffle(random, 0);
    FudaDeal(game, table, random, deck, true);
    // Only player 0's hand is sorted; player 1 keeps the deal order.
    EXPECT_THAT(game.Players[0].Tefuda, ElementsAre(1, 3, 5, 12, 20, 30, 47));
    EXPECT_THAT(game.Players[1].Tefuda, ElementsAre(46, 2, 13, 6, 31, 7, 21));
}

TEST_F(MonthStartTest, FourOfAMonthGoToTheDealerFramedAndPaused) {
    for (int oya : {0, 2}) {
        game.OyaPlayer = static_cast<std::int16_t>(oya);
        // With a wait of 0.5, the pauses below come out as 1.5 and 1.
        game.DisplayWait = 0.5;
        MonthReset(game, table);
        // The field gets 9, 44, 11, 8, 33 and 10, where 8 to 11 are the four cards of March.
        Deck deck = DeckWith(
            {0,  1,  2,  3,  4,  5,  6,  12, 13, 14, 15, 16, 17, 18,
             20, 21, 22, 23, 24, 25, 26, 9,  44, 11, 8,  33, 10});  // March in slots 0, 2, 3, 5
        ScriptFullShuffle(random, 0);
        // Drops the calls made by MonthReset so that only the deal's calls are compared.
        table.Take();
        FudaDeal(game, table, random, deck, true);

        const std::string colour = test::ColourText(PlayerColor(oya));
        // The four cards are framed in the dealer's colour, held for a pause, cleared from the
        // field and drawn into the dealer's captures by group. The groups are light 8, no animals,
        // ribbon 9, and chaff 11 then 10 in the order they lay on the field.
        std::vector<std::string> expected = {
            "BafudaDraw 9 44 11 8 33 10 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1",
            "FudaFrame Bafuda(0) " + colour + " 2",
            "FudaFrame Bafuda(2) " + colour + " 2",
            "FudaFrame Bafuda(3) " + colour + " 2",
            "FudaFrame Bafuda(5) " + colour + " 2",
            "TimeWait 1.5",
            "BoxClear Bafuda(0)",
            "BoxClear Bafuda(2)",
            "BoxClear Bafuda(3)",
            "BoxClear Bafuda(5)",
            "BafudaDraw -1 44 -1 -1 33 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1",
            "TorifudaDraw " + std::to_string(oya) +
                " 8 -1 -1 -1 -1 | -1 -1 -1 -1 -1 -1 -1 -1 -1 | 9 -1 -1 -1 -1 -1 -1 -1 -1 -1 | "
                "11 10 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1",  // slot
                                                                                            // order
            "TimeWait 1",
        };
        EXPECT_EQ(table.Take(), expected) << "dealer " << oya;
        // Only the dealer holds light 8 as its first captured light.
        for (int p = 0; p < kPlayers; ++p) {
            const int kept = p == oya ? 1 : 0;
            EXPECT_EQ(game.Players[p].ToriHikari[0] == 8, kept == 1) << p;
        }
    }
}

TEST_F(MonthStartTest, ThreeOfAMonthStayOnTheField) {
    MonthReset(game, table);
    Deck deck = DeckWith({0,  1,  2,  3,  4,  5,  6,  12, 13, 14, 15, 16, 17, 18,
                          20, 21, 22, 23, 24, 25, 26, 9,  44, 11, 33, 8,  36});
    ScriptFullShuffle(random, 0);
    table.Take();
    FudaDeal(game, table, random, deck, true);
    // Three cards of one month cause no display calls from the deal and stay in their field slots.
    EXPECT_TRUE(table.calls.empty());
    EXPECT_THAT(game.BafudaCode,
                ElementsAre(9, 44, 11, 33, 8, 36, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(game.Players[0].ToriHikari[0], kNoFuda);
}

// Records the month start's own later steps on the same table record.
struct RecordingSteps : MonthSteps {
    explicit RecordingSteps(test::FakeTable& t) : table(t) {}
    void TeyakuStart(Game&) override { table.calls.push_back("TeyakuStart"); }
    void ComOyaPlay(Game& game) override {
        table.calls.push_back("ComOyaPlay " + std::to_string(game.OyaPlayer));
    }
    void TeyakuFukikesi(Game&) override { table.calls.push_back("TeyakuFukikesi"); }
    test::FakeTable& table;
};

struct RecordingSettings : SettingsStore {
    // Keeps ShowBaWindow as it stood at each write, so the test can see what was saved.
    void OptionWrite(const Game& game) override { writes.push_back(game.ShowBaWindow); }
    void DisplayWaitWrite(const Game&) override {}
    std::vector<bool> writes;
};

TEST_F(MonthStartTest, MonthStartRunsItsStepsInOrder) {
    // Only a computer dealer opens the month; the window shows only while it is switched on.
    const struct {
        int oya;
        bool showBaWindow;
        std::vector<std::string> tail;
        std::vector<bool> writes;
    } cases[] = {
        {1, true, {"BaHyouziShow 大場", "TeyakuStart", "ComOyaPlay 1"}, {false}},
        {0, false, {"TeyakuStart"}, {}},
    };
    // For computer dealer 1, the field-level window opens, its scripted answer leaves ShowBaWindow
    // off, and that value is saved once. The human dealer 0 gets neither the window nor a save.
    for (const auto& c : cases) {
        game.ShowBaWindow = c.showBaWindow;
        game.OyaPlayer = static_cast<std::int16_t>(c.oya);
        game.PrevBaRate = 0;
        table.calls.clear();
        table.baHyouziAnswers = {true};
        RecordingSteps steps(table);
        RecordingSettings settings;
        // Card 0 is the only light on the field and no binding is carried in, which gives 大場 ×2.
        Deck deck = DeckWith({47, 3, 12, 5,  30, 1, 20, 46, 2, 13, 6,  31, 7, 21,
                              45, 4, 14, 22, 32, 9, 23, 0,  9, 33, 36, 43, 41});
        ScriptFullShuffle(random, 0);
        MonthStart(game, table, random, settings, steps, deck, true);

        // The clear empties the three capture areas, the 16 field slots, seven slots per hand and
        // then the stack. After that come the stack back, the sage states and the human's hand
        // only.
        std::vector<std::string> expected = {"BoxClear ToriFudas(0)", "BoxClear ToriFudas(1)",
                                             "BoxClear ToriFudas(2)"};
        for (int s = 0; s < kBafudaSlots; ++s)
            expected.push_back("BoxClear Bafuda(" + std::to_string(s) + ")");
        for (const char* hand : {"myTefudas", "com1Tefudas", "com2Tefudas"}) {
            for (int s = 0; s < 7; ++s)
                expected.push_back(std::string("BoxClear ") + hand + "(" + std::to_string(s) + ")");
        }
        const std::vector<std::string> rest = {
            "BoxClear Yamafuda",
            "YamafudaBack",
            "SageState(0) ",
            "SageState(1) ",
            "SageState(2) ",
            "SageCanButton disabled",
            "TefudaDraw 47 3 12 5 30 1 20",
            "BafudaDraw 0 9 33 36 43 41 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1",
            "Oddslabel(0) 大場",
            "Oddslabel(1) ×2",
        };
        expected.insert(expected.end(), rest.begin(), rest.end());
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(table.calls, expected) << "dealer " << c.oya;
        // ShowBaWindow is off in both cases: the answer turned it off in the first, and it was
        // never on in the second.
        EXPECT_FALSE(game.ShowBaWindow) << "dealer " << c.oya;
        EXPECT_EQ(settings.writes, c.writes) << "dealer " << c.oya;
    }
}

TEST_F(MonthStartTest, MonthResetEmptiesTheMonthButKeepsNewDekiyaku) {
    // NewDekiyaku must survive the reset, while every other value set here returns to its empty
    // state.
    game.Players[2].NewDekiyaku = {3, 4, -1, -1};
    game.Players[1].DekiyakuFlag[2] = true;
    game.Players[0].DekiyakuCount[3] = 2;
    game.TeyakuFlags[1][5] = true;
    game.SageFlag = true;
    game.SagePlayer = 2;
    game.ChosenBafuda = 4;
    game.ComPlan[3] = {false, 1, 21};
    // Sets only the bit for card 44; the reset must clear it along with ToriKasu.
    game.Players[1].ToriSet = FudaSet{1} << 44;
    MonthReset(game, table);
    EXPECT_THAT(game.Players[2].NewDekiyaku, ElementsAre(3, 4, -1, -1));
    EXPECT_FALSE(game.Players[1].DekiyakuFlag[2]);
    EXPECT_EQ(game.Players[0].DekiyakuCount[3], 0);
    EXPECT_FALSE(game.TeyakuFlags[1][5]);
    EXPECT_FALSE(game.SageFlag);
    EXPECT_EQ(game.SagePlayer, -1);
    EXPECT_EQ(game.ChosenBafuda, -1);
    for (const ComPlanRecord& plan : game.ComPlan) {
        EXPECT_TRUE(plan.Active);
        EXPECT_EQ(plan.TargetPlayer, -1);
        EXPECT_EQ(plan.TargetFuda, -1);
    }
    EXPECT_THAT(game.Players[1].ToriKasu, ::testing::Each(kNoFuda));
    EXPECT_EQ(TorifudaSet(game, 1), FudaSet{0});
    EXPECT_THAT(game.BafudaCode, ::testing::Each(kNoFuda));
}

// --- Field level --------------------------------------------------------------------

void LayField(Game& game, std::initializer_list<FudaCode> cards) {
    // Empties every slot first, so cards from an earlier call do not linger.
    game.BafudaCode.fill(kNoFuda);
    int slot = 0;
    for (FudaCode c : cards) game.BafudaCode[slot++] = c;
}

TEST(BaRateDecide, EveryRuleWithThePreviousRatesThatMatter) {
    // The rate is never below the binding carried in PrevBaRate. Both lights 40 and 44 set the
    // rate and the binding to 4, and one of them sets rate 4 with binding 1. Two or three of 0, 8
    // and 28 set binding 2 and rate 2, or rate 4 if a binding of 4 came in. One of those gives
    // rate 2, or the carried 4. No light gives the carried 4 or 2, and otherwise 1. For example,
    // {0, 8} after a binding of 4 is 絶場 with binding 2.
    const struct {
        std::initializer_list<FudaCode> field;
        int prev;
        int rate, prevAfter;
        const char* name;
        const char* multiplier;
    } cases[] = {
        // 1: November and December lights, whatever came before
        {{40, 44, 3}, 0, 4, 4, "絶場二代しばり", "×4"},
        {{44, 5, 40}, 1, 4, 4, "絶場二代しばり", "×4"},
        {{40, 44, 0, 8}, 2, 4, 4, "絶場二代しばり", "×4"},
        {{40, 44}, 4, 4, 4, "絶場二代しばり", "×4"},
        // 2: exactly one of them
        {{40, 0, 8}, 1, 4, 1, "絶場", "×4"},
        {{44}, 2, 4, 1, "絶場", "×4"},
        {{44}, 4, 4, 1, "絶場", "×4"},
        // 3 and 4: two or three of January, March, August
        {{0, 8}, 4, 4, 2, "絶場", "×4"},
        {{0, 8, 28}, 4, 4, 2, "絶場", "×4"},
        {{0, 28}, 2, 2, 2, "大場二代しばり", "×2"},
        {{8, 28}, 1, 2, 2, "大場二代しばり", "×2"},
        {{0, 8, 28}, 0, 2, 2, "大場二代しばり", "×2"},
        // 5 and 6: one of them
        {{8}, 4, 4, 1, "絶場", "×4"},
        {{28, 1}, 2, 2, 1, "大場", "×2"},
        {{0}, 1, 2, 1, "大場", "×2"},
        {{0}, 0, 2, 1, "大場", "×2"},
        // 7, 8, 9: no light
        {{1, 41}, 4, 4, 1, "絶場", "×4"},
        {{29}, 2, 2, 1, "大場", "×2"},
        {{2}, 1, 1, 1, "小場", ""},
        {{}, 0, 1, 1, "小場", ""},
    };
    for (const auto& c : cases) {
        Game game;
        test::FakeTable table(game);
        LayField(game, c.field);
        game.PrevBaRate = static_cast<std::int16_t>(c.prev);
        BaRateDecide(game, table);
        // Names the field and the previous rate in any failure message.
        const std::string where = ::testing::PrintToString(std::vector<FudaCode>(c.field)) +
                                  " P=" + std::to_string(c.prev);
        EXPECT_EQ(game.BaRate, c.rate) << where;
        EXPECT_EQ(game.PrevBaRate, c.prevAfter) << where;
        EXPECT_EQ(table.calls,
                  (std::vector<std::string>{std::string("Oddslabel(0) ") + c.name,
                                            std::string("Oddslabel(1) ") + c.multiplier}))
            << where;
        // BaName must rebuild the same name from the stored rate and binding.
        EXPECT_EQ(BaName(game.BaRate, game.PrevBaRate), c.name) << where;
    }
}

TEST(BaRateDecide, LightsInTheExtraFieldSlotsCount) {
    Game game;
    test::FakeTable table(game);
    LayField(game, {});
    // Slots 12 and 14 lie beyond the six dealt slots, so the whole field array is scanned.
    game.BafudaCode[14] = 40;
    game.BafudaCode[12] = 44;
    BaRateDecide(game, table);
    EXPECT_EQ(game.BaRate, 4);
    EXPECT_EQ(game.PrevBaRate, 4);
}

// Field levels of successive months: the binding raises only the next month.
TEST(BaRateDecide, BindingSequences) {
    // In the second sequence, both lights bind 4, so {0, 8} is 絶場 but binds only 2. The next empty
    // field is then 大場, and the one after is 小場 again.
    const struct {
        std::vector<std::initializer_list<FudaCode>> months;
        std::vector<const char*> names;
    } sequences[] = {
        {{{40, 44}, {}, {}}, {"絶場二代しばり", "絶場", "小場"}},
        {{{40, 44}, {0, 8}, {}, {}}, {"絶場二代しばり", "絶場", "大場", "小場"}},
        {{{0, 28}, {}, {}}, {"大場二代しばり", "大場", "小場"}},
    };
    for (const auto& seq : sequences) {
        Game game;
        test::FakeTable table(game);
        game.PrevBaRate = 1;
        std::vector<std::string> names;
        for (const auto& field : seq.months) {
            LayField(game, field);
            table.calls.clear();
            BaRateDecide(game, table);
            // Strips the label prefix to keep just the field name.
            names.push_back(table.calls.at(0).substr(std::string("Oddslabel(0) ").size()));
        }
        EXPECT_EQ(names, std::vector<std::string>(seq.names.begin(), seq.names.end()));
    }
}

TEST(BaName, StoredPairsAndTheDamagedRate) {
    EXPECT_EQ(BaName(4, 4), "絶場二代しばり");
    EXPECT_EQ(BaName(4, 2), "絶場");
    EXPECT_EQ(BaName(4, 1), "絶場");
    EXPECT_EQ(BaName(2, 2), "大場二代しばり");
    EXPECT_EQ(BaName(2, 1), "大場");
    EXPECT_EQ(BaName(1, 1), "小場");
    // Rates 3 and 0 end the process with exit code 1 and a message naming BaName. The brackets are
    // escaped because the pattern is a regular expression.
    EXPECT_EXIT(BaName(3, 1), ::testing::ExitedWithCode(1), "エラー発生\\(BaName\\)");
    EXPECT_EXIT(BaName(0, 0), ::testing::ExitedWithCode(1), "エラー発生\\(BaName\\)");
}

TEST(TableClearTest, EmptiesEveryBoxAndShowsZeroScores) {
    Game game;
    game.PlayerNames = {"太郎", "助三郎", "格之進"};
    game.Players[1].Score = 30;
    game.TukiNo = 13;
    test::FakeTable table(game);
    TableClear(game, table);
    const auto calls = table.Take();
    // That is 16 field slots, three hands of kTefudaSlots, three capture areas and one stack.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("BoxClear", 0) == 0; }),
              kBafudaSlots + 3 * kTefudaSlots + 3 + 1);
    // The scores show as zero although player 1 still holds 30, and the names come from
    // PlayerNames.
    EXPECT_THAT(calls, testing::Contains("ProgressResult 太郎： 0貫 0点    助三郎： 0貫 0点    "
                                         "格之進： 0貫 0点"));
    EXPECT_THAT(calls, testing::Contains("TukiHyouzi 0月"));
    EXPECT_THAT(calls, testing::Contains("Oddslabel(0) "));
    EXPECT_THAT(calls, testing::Contains("OyaMark(2) hidden"));
    EXPECT_EQ(game.Players[1].Score, 30);
}

}  // namespace
}  // namespace hana
