/*
 * Implements every Table call as a no-op or a constant reply, so the rules can run a whole game
 * with nothing on screen. It holds no state and is built without a Game, since none of its methods
 * draws from one.
 */
#pragma once

#include <string>

#include "core/game.h"
#include "core/table.h"

namespace hana {

// A table that shows nothing and waits for nothing. Every question gets a fixed plain
// answer; the self-play table overrides the ones the human's seat answers.
class SilentTable : public Table {
  public:
    void BafudaDraw() override {}
    void TefudaDraw() override {}
    void TorifudaDraw(int) override {}
    void ComTefudaBlank() override {}
    void YamafudaBack() override {}
    void BoxClear(CardBox) override {}
    void BoxFill(CardBox, Rgb) override {}
    void FudaFrame(CardBox, Rgb, int) override {}
    void YamafudaShow(FudaCode, Rgb) override {}
    void BafudaPut(FudaCode, int, Rgb) override {}
    void SetTukiHyouzi(const std::string&) override {}
    void SetProgressResult(const std::string&) override {}
    void SetOddslabel(int, const std::string&) override {}
    void SetSageState(int, const std::string&) override {}
    void SetSageCanButtonEnabled(bool) override {}
    void SetOyaMarkVisible(int, bool) override {}
    void SetMainWindowEnabled(bool) override {}
    void SetMenusEnabled(bool) override {}
    void TimeWait(double) override {}
    // Never reports the tick, so the field state window option stays on.
    bool BaHyouziShow(const std::string&) override { return false; }

    // Always takes the first of the two offered slots.
    int BafudaChoiceWait(int s1, int) override { return s1; }
    // The human always picks card 0 of the dealer draw.
    int OyaKimeShow() override { return 0; }
    void OyaKimeFudaShow(int, FudaCode) override {}
    void OyaKimeSetPlayer(int, const std::string&) override {}
    void OyaKimeMessage(const std::string&) override {}
    void OyaKimeClose() override {}

    // Declines every sage question.
    bool SageAsk(const std::string&) override { return false; }
    void SageNotice(const std::string&) override {}
    // Picks the button the sheet offers: game end on the last month, next month otherwise.
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override {
        return sheet.lastMonth ? MonthResultButton::GameEnd : MonthResultButton::NextMonth;
    }
    // False, so the records room is never opened after the game result.
    bool GameResultShow(const GameResultSheet&) override { return false; }
    void RecordRoomShow() override {}

    void TeyakuFudaDraw(CardBox, FudaCode) override {}
    void TeyakuKoukaiShow(const TeyakuHyou&) override {}
    void TeyakuFukikesiShow(const TeyakuHyou&, const std::string&, const std::string&) override {}
    void TeyakuKoukaiUnload() override {}
};

}  // namespace hana
