#pragma once

#include <array>
#include <string>

#include "core/cards.h"
#include "core/colors.h"
#include "core/result_sheets.h"

namespace hana {

// The picture boxes that hold cards on the table.
enum class BoxKind { Bafuda, MyTefuda, Com1Tefuda, Com2Tefuda, Yamafuda, ToriFudas };

struct CardBox {
    BoxKind kind = BoxKind::Bafuda;
    int index = 0;  // field slot, hand slot or player; 0 for the pile

    static constexpr CardBox Bafuda(int slot) { return {BoxKind::Bafuda, slot}; }
    static constexpr CardBox Tefuda(int player, int slot) {
        return {player == 0   ? BoxKind::MyTefuda
                : player == 1 ? BoxKind::Com1Tefuda
                              : BoxKind::Com2Tefuda,
                slot};
    }
    static constexpr CardBox Yamafuda() { return {BoxKind::Yamafuda, 0}; }
    static constexpr CardBox ToriFudas(int player) { return {BoxKind::ToriFudas, player}; }
    friend constexpr bool operator==(CardBox, CardBox) = default;
};

// "Bafuda(3)", "Yamafuda", ...: the control's name, for records and messages.
std::string BoxName(CardBox box);

// ---- Hand combinations (teyaku): the month's table as the teyaku window shows it.
struct TeyakuCell {
    std::string text;
    Rgb colour = kBlack;
    friend bool operator==(const TeyakuCell&, const TeyakuCell&) = default;
};

inline constexpr int kTeyakuRows = 6;  // at most two teyaku a player
inline constexpr int kTeyakuColumns = 4;

struct TeyakuHyou {
    // Cell row * 4 + column: column 0 the teyaku's name, 1..3 the amounts of players 0..2.
    std::array<TeyakuCell, kTeyakuRows * kTeyakuColumns> Cells;
    std::array<TeyakuCell, 3> TeyakuScore;  // each player's net amount in kan
    std::array<std::string, 3> Label1;      // the player names
    friend bool operator==(const TeyakuHyou&, const TeyakuHyou&) = default;
};
// ---- end of hand combinations

// Everything the rules show or ask on the card table. The rules call it step by step in
// the order the game lays down; an implementation draws, waits or asks, and returns.
// Implementations read the game state they draw from the Game they were built on.
class Table {
  public:
    virtual ~Table() = default;

    // Card drawing: redraw a whole group of boxes from the game state.
    virtual void BafudaDraw() = 0;
    virtual void TefudaDraw() = 0;
    virtual void TorifudaDraw(int player) = 0;
    virtual void ComTefudaBlank() = 0;
    virtual void YamafudaBack() = 0;

    // Single boxes. Clearing brings back the box's own background (TableColor, or black
    // for the computer hands); filling paints the 60 x 80 card place in a colour.
    virtual void BoxClear(CardBox box) = 0;
    virtual void BoxFill(CardBox box, Rgb colour) = 0;
    // limit + 1 nested outlines on the card's own edge.
    virtual void FudaFrame(CardBox box, Rgb colour, int limit) = 0;

    // Moves shown step by step; both end with a pause of the display speed.
    virtual void YamafudaShow(FudaCode card, Rgb colour) = 0;
    virtual void BafudaPut(FudaCode card, int slot, Rgb colour) = 0;

    // Labels and controls of the main window.
    virtual void SetTukiHyouzi(const std::string& text) = 0;
    virtual void SetProgressResult(const std::string& text) = 0;
    virtual void SetOddslabel(int index, const std::string& text) = 0;
    virtual void SetSageState(int player, const std::string& text) = 0;
    virtual void SetSageCanButtonEnabled(bool enabled) = 0;
    virtual void SetOyaMarkVisible(int player, bool visible) = 0;
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    virtual void SetMenusEnabled(bool enabled) = 0;

    // Waits that many seconds while the window stays responsive; 0 returns at once.
    virtual void TimeWait(double seconds) = 0;

    // The field state window, modal; true when "do not show again" was ticked.
    virtual bool BaHyouziShow(const std::string& baName) = 0;

    // ---- Turns and the dealer decision.
    // Waits, the window staying responsive, until ChosenBafuda of the game holds s1 or s2
    // (a field click in the choice state sets it), and returns it. Clicks on other field
    // slots do not end the wait.
    virtual int BafudaChoiceWait(int s1, int s2) = 0;
    // The dealer decision window: opens it with four cards face down and empty names and
    // returns the card 0..3 the human clicks; the cards then take no further click.
    virtual int OyaKimeShow() = 0;
    // Turns a card of the open window face up, showing the given card's face.
    virtual void OyaKimeFudaShow(int index, FudaCode card) = 0;
    virtual void OyaKimeSetPlayer(int index, const std::string& name) = 0;
    // The "親" message box with an OK button, over the open window.
    virtual void OyaKimeMessage(const std::string& text) = 0;
    virtual void OyaKimeClose() = 0;

    // ---- Sage, month result and game end
    // The human's question on a new dekiyaku (title "出来役達成"); true for Yes.
    virtual bool SageAsk(const std::string& text) = 0;
    // A computer player's sage declared (title "下げ", OK only).
    virtual void SageNotice(const std::string& text) = 0;
    // The month result window, modal; says which of its two lower buttons closed it.
    virtual MonthResultButton MonthResultShow(const MonthResultSheet& sheet) = 0;
    // The game result window, modal; true when "記録室を見る" closed it.
    virtual bool GameResultShow(const GameResultSheet& sheet) = 0;
    // The records room, modal.
    virtual void RecordRoomShow() = 0;

    // ---- Hand combinations (teyaku)
    // A hand card face up in its box: 1:1 in the human's hand, stretched to 57 x 76 in a
    // computer hand.
    virtual void TeyakuFudaDraw(CardBox box, FudaCode card) = 0;
    // The teyaku window with the month's table, modal, with "O.K." and "ヘルプ"; returns
    // once "O.K." has hidden it.
    virtual void TeyakuKoukaiShow(const TeyakuHyou& hyou) = 0;
    // The blow-out: the table without buttons, not modal, and over it a message box with
    // an OK button only. Returns when the box is closed; the window stays on screen.
    virtual void TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text,
                                    const std::string& title) = 0;
    // Closes the teyaku window for good.
    virtual void TeyakuKoukaiUnload() = 0;
    // ---- end of hand combinations
};

}  // namespace hana
