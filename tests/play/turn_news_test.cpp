#include "play/turn_news.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/card_array.h"
#include "core/month_log.h"
#include "play/dekiyaku.h"
#include "support/month_game.h"
#include "support/pseudo_english.h"

namespace hana {
namespace {

Game Named() {
    Game game = test::AfterMonthReset();
    game.PlayerNames = {"花子", "助三郎", "格之進"};
    game.TukiNo = 3;
    game.OyaPlayer = 2;
    return game;
}

// What the human hears when the turn comes back: the others' plays and the human's own
// pile card, never the hand card the human chose.
TEST(TurnNews, TellsWhatTheHumanDidNotChoose) {
    Game game = Named();
    game.Log.Append({MonthLogKind::TefudaPlay, 0, 8, FudaBit(10), 2});      // the human's own
    game.Log.Append({MonthLogKind::YamafudaTurn, 0, 30, 0, -1});           // their pile card
    game.Log.Append({MonthLogKind::TefudaPlay, 1, 0, FudaBit(2), 0});
    game.Log.Append({MonthLogKind::YamafudaTurn, 1, 44, FudaBit(45) | FudaBit(46), -1});
    game.Log.Append({MonthLogKind::DekiyakuMade, 1, kNoFuda, 0, 0});
    game.Log.Append({MonthLogKind::SageDeclare, 1, kNoFuda, 0, -1});
    game.Log.Append({MonthLogKind::TefudaPlay, 2, 13, 0, 4});
    EXPECT_EQ(TurnNewsText(game, 0, false),
              "花子の山札は芒のカス、場に置いた。"
              "助三郎は松に鶴で松のカスを取った。"
              "助三郎の山札は桐に鳳凰、桐のカス、桐のカスを取った。"
              "助三郎が" + DekiyakuNameReturn(0) + "を作った。"
              "助三郎が下げた。"
              "格之進は藤に短冊を場に出した。");
    // From a later entry on, only what came after it.
    EXPECT_EQ(TurnNewsText(game, 6, false), "格之進は藤に短冊を場に出した。");
    EXPECT_EQ(TurnNewsText(game, 7, false), "");
}

// A new month begins with its number and dealer; a dealer's four cards and a computer
// dealer's opening turn follow.
TEST(TurnNews, NewMonthNamesTheDealer) {
    Game game = Named();
    EXPECT_EQ(TurnNewsText(game, 0, true), "3月、親は格之進。");
    game.Log.Append({MonthLogKind::DealerFour, 2, kNoFuda, FudaBit(4) | FudaBit(5), -1});
    game.Log.Append({MonthLogKind::TeyakuShow, 1, kNoFuda, FudaBit(1), 3});  // in its window
    EXPECT_EQ(TurnNewsText(game, 0, true), "3月、親は格之進。場に同じ月の4枚、親の格之進が取った。");
}

// In another language every word of the news is translated, names included, and its
// sentences are parted by a space where they end in a full stop.
TEST(TurnNews, EveryWordIsTranslated) {
    const test::PseudoEnglishScope english;
    Game game = Named();
    game.PlayerNames = {"Hanako", "Sukesaburo", "Kakunoshin"};
    game.Log.Append({MonthLogKind::DealerFour, 2, kNoFuda, FudaBit(4) | FudaBit(5), -1});
    game.Log.Append({MonthLogKind::YamafudaTurn, 0, 30, 0, -1});
    game.Log.Append({MonthLogKind::YamafudaTurn, 0, 31, FudaBit(30), -1});
    game.Log.Append({MonthLogKind::TefudaPlay, 1, 0, FudaBit(2) | FudaBit(3), 0});
    game.Log.Append({MonthLogKind::TefudaPlay, 1, 13, 0, 4});
    game.Log.Append({MonthLogKind::DekiyakuMade, 1, kNoFuda, 0, 0});
    game.Log.Append({MonthLogKind::SageDeclare, 1, kNoFuda, 0, -1});
    const std::string news = TurnNewsText(game, 0, true);
    EXPECT_FALSE(test::HasJapanese(news)) << news;
    EXPECT_EQ(std::count(news.begin(), news.end(), '.'), 8) << news;
    EXPECT_EQ(news.find(".x"), std::string::npos) << news;
    EXPECT_EQ(news.back(), '.');
}

}  // namespace
}  // namespace hana
