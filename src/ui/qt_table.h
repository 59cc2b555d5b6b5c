#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>

class QMessageBox;

#include "core/game.h"
#include "core/table.h"

namespace hana {

class Form1;
class OyaKime;

class TeyakuKoukai;

// The card table on the screen: draws the game it was built on into the main window.
class QtTable final : public Table {
  public:
    QtTable(const Game& game, Form1& form);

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

    // ---- Turns and the dealer decision.
    int BafudaChoiceWait(int s1, int s2) override;
    int OyaKimeShow() override;
    void OyaKimeFudaShow(int index, FudaCode card) override;
    void OyaKimeSetPlayer(int index, const std::string& name) override;
    void OyaKimeMessage(const std::string& text) override;
    void OyaKimeClose() override;
    // The two field slots offered to the human while a field choice waits, else -1, -1.
    std::pair<int, int> OfferedBafuda() const { return offered_; }
    // The dealer decision window while it is open, else null.
    OyaKime* OyaKimeWindow() const { return oyaKime_.get(); }

    // ---- Sage, month result and game end
    bool SageAsk(const std::string& text) override;
    // Told of the human's sage question as it opens (the box) and closes (null): the hint
    // answers it.
    std::function<void(QMessageBox*)> onSageAsk;
    void SageNotice(const std::string& text) override;
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override;
    bool GameResultShow(const GameResultSheet& sheet) override;
    void RecordRoomShow() override;

    // ---- Hand combinations (teyaku)
    ~QtTable() override;
    void TeyakuFudaDraw(CardBox box, FudaCode card) override;
    void TeyakuKoukaiShow(const TeyakuHyou& hyou) override;
    void TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text,
                            const std::string& title) override;
    void TeyakuKoukaiUnload() override;
    // The teyaku window while it is loaded; null otherwise.
    TeyakuKoukai* TeyakuKoukaiWindow() const;
    // ---- end of hand combinations

  private:
    // Each hand card's description: what it would take on the field as it lies now.
    void DescribeTakes();

    const Game& game_;
    Form1& form_;
    std::unique_ptr<OyaKime> oyaKime_;
    std::pair<int, int> offered_{-1, -1};

    TeyakuKoukai& TeyakuKoukaiLoad();
    QPointer<TeyakuKoukai> teyakuKoukai_;  // stays loaded, hidden, between showings
};

}  // namespace hana
