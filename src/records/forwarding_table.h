/*
 * Forwards every drawing, waiting and dialog call to a wrapped table, and returns that table's
 * answers unchanged. A derived table overrides only the calls it needs and can reach the wrapped
 * table through inner_ for the rest. Because the base adds nothing, stacking it changes no
 * behaviour until a subclass overrides a call.
 */
#pragma once

#include "core/table.h"

namespace hana {

// A table that passes every call on to another: the base of tables that watch what the
// rules show or ask and add to it.
class ForwardingTable : public Table {
  public:
    // Only a reference is kept. The inner table is not owned and must outlive this one.
    explicit ForwardingTable(Table& inner) : inner_(inner) {}

    void BafudaDraw() override { inner_.BafudaDraw(); }
    void TefudaDraw() override { inner_.TefudaDraw(); }
    void TorifudaDraw(int player) override { inner_.TorifudaDraw(player); }
    void ComTefudaBlank() override { inner_.ComTefudaBlank(); }
    void YamafudaBack() override { inner_.YamafudaBack(); }
    void BoxClear(CardBox box) override { inner_.BoxClear(box); }
    void BoxFill(CardBox box, Rgb colour) override { inner_.BoxFill(box, colour); }
    void FudaFrame(CardBox box, Rgb colour, int limit) override { inner_.FudaFrame(box, colour, limit); }
    void YamafudaShow(FudaCode card, Rgb colour) override { inner_.YamafudaShow(card, colour); }
    void BafudaPut(FudaCode card, int slot, Rgb colour) override { inner_.BafudaPut(card, slot, colour); }
    void SetTukiHyouzi(const std::string& text) override { inner_.SetTukiHyouzi(text); }
    void SetProgressResult(const std::string& text) override { inner_.SetProgressResult(text); }
    void SetOddslabel(int index, const std::string& text) override { inner_.SetOddslabel(index, text); }
    void SetSageState(int player, const std::string& text) override { inner_.SetSageState(player, text); }
    void SetSageCanButtonEnabled(bool enabled) override { inner_.SetSageCanButtonEnabled(enabled); }
    void SetOyaMarkVisible(int player, bool visible) override { inner_.SetOyaMarkVisible(player, visible); }
    void SetMainWindowEnabled(bool enabled) override { inner_.SetMainWindowEnabled(enabled); }
    void SetMenusEnabled(bool enabled) override { inner_.SetMenusEnabled(enabled); }
    void TimeWait(double seconds) override { inner_.TimeWait(seconds); }
    // Calls that return a value return the inner table's answer as is. This includes the human's
    // field choice and the yes/no dialogs, so a subclass that overrides one must still return a
    // value the rules can use.
    bool BaHyouziShow(const std::string& baName) override { return inner_.BaHyouziShow(baName); }
    // The returned slot comes straight from the inner table. TurnPlay's caller falls back to s1
    // for any value other than s1 or s2.
    int BafudaChoiceWait(int s1, int s2) override { return inner_.BafudaChoiceWait(s1, s2); }
    int OyaKimeShow() override { return inner_.OyaKimeShow(); }
    void OyaKimeFudaShow(int index, FudaCode card) override { inner_.OyaKimeFudaShow(index, card); }
    void OyaKimeSetPlayer(int index, const std::string& name) override { inner_.OyaKimeSetPlayer(index, name); }
    void OyaKimeMessage(const std::string& text) override { inner_.OyaKimeMessage(text); }
    void OyaKimeClose() override { inner_.OyaKimeClose(); }
    bool SageAsk(const std::string& text) override { return inner_.SageAsk(text); }
    void SageNotice(const std::string& text) override { inner_.SageNotice(text); }
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override { return inner_.MonthResultShow(sheet); }
    bool GameResultShow(const GameResultSheet& sheet) override { return inner_.GameResultShow(sheet); }
    void RecordRoomShow() override { inner_.RecordRoomShow(); }
    void TeyakuFudaDraw(CardBox box, FudaCode card) override { inner_.TeyakuFudaDraw(box, card); }
    void TeyakuKoukaiShow(const TeyakuHyou& hyou) override { inner_.TeyakuKoukaiShow(hyou); }
    void TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text, const std::string& title) override { inner_.TeyakuFukikesiShow(hyou, text, title); }
    void TeyakuKoukaiUnload() override { inner_.TeyakuKoukaiUnload(); }

  protected:
    // This member is protected so that subclasses can call the inner table directly after adding
    // their own work.
    Table& inner_;
};

}  // namespace hana
