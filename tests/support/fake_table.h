#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/table.h"

namespace hana::test {

// Records every call on the table as one line of text, so a test can check the exact
// order of drawings, frames and pauses. Questions are answered from a script.
class FakeTable : public Table {
  public:
    explicit FakeTable(const Game& game) : game_(game) {}

    std::vector<std::string> calls;
    std::deque<bool> baHyouziAnswers;  // empty: "do not show again" left unticked

    // Lines recorded since the last Take(), which clears them.
    std::vector<std::string> Take();

    void BafudaDraw() override;
    void TefudaDraw() override;
    void TorifudaDraw(int player) override;
    void ComTefudaBlank() override;
    void YamafudaBack() override;
    void BoxClear(CardBox box) override;
    void BoxFill(CardBox box, Rgb colour) override;
    void FudaFrame(CardBox box, Rgb colour, int limit) override;
    void YamafudaShow(FudaCode card, Rgb colour) override;
    void BafudaPut(FudaCode card, int slot, Rgb colour) override;
    void SetTukiHyouzi(const std::string& text) override;
    void SetProgressResult(const std::string& text) override;
    void SetOddslabel(int index, const std::string& text) override;
    void SetSageState(int player, const std::string& text) override;
    void SetSageCanButtonEnabled(bool enabled) override;
    void SetOyaMarkVisible(int player, bool visible) override;
    void SetMainWindowEnabled(bool enabled) override;
    void SetMenusEnabled(bool enabled) override;
    void TimeWait(double seconds) override;
    bool BaHyouziShow(const std::string& baName) override;

    // ---- Turns and the dealer decision. The choice and the dealer card come from these
    // scripts; running dry fails the test loudly.
    std::deque<int> bafudaChoices;
    std::deque<int> oyaKimeClicks;
    int BafudaChoiceWait(int s1, int s2) override;
    int OyaKimeShow() override;
    void OyaKimeFudaShow(int index, FudaCode card) override;
    void OyaKimeSetPlayer(int index, const std::string& name) override;
    void OyaKimeMessage(const std::string& text) override;
    void OyaKimeClose() override;

    // ---- Sage, month result and game end
    bool SageAsk(const std::string& text) override;
    void SageNotice(const std::string& text) override;
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override;
    bool GameResultShow(const GameResultSheet& sheet) override;
    void RecordRoomShow() override;

    std::deque<bool> sageAnswers;        // must hold an answer for every question asked
    std::deque<bool> recordRoomAnswers;  // empty: "O.K."
    std::vector<MonthResultSheet> monthResults;
    std::vector<GameResultSheet> gameResults;

    // ---- Hand combinations (teyaku)
    std::vector<TeyakuHyou> teyakuHyous;  // every table shown, in order
    void TeyakuFudaDraw(CardBox box, FudaCode card) override;
    void TeyakuKoukaiShow(const TeyakuHyou& hyou) override;
    void TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text,
                            const std::string& title) override;
    void TeyakuKoukaiUnload() override;
    // ---- end of hand combinations

  protected:
    const Game& game_;
};

// "255,0,0": a colour as the records write it.
std::string ColourText(Rgb colour);

}  // namespace hana::test
