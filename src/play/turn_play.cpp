/*
 * Carries out one turn's card plays: the chosen hand card and then the pile's top card each go to
 * the field. A card matches 0 to 3 field cards of its month, and each count has its own path. With
 * none, the card is laid in the lowest empty slot. With one or three, the card and all matches are
 * stored as taken. With two, one field card is chosen, by the decider for a computer seat or by a
 * click for the human. The game state is changed before the table draws it, and each play ends
 * with a log entry built by comparing the field before and after.
 */
#include "play/turn_play.h"

#include <array>
#include <bit>
#include <span>

#include "com/rule_decider.h"
#include "core/card_array.h"
#include "core/fatal.h"

namespace hana {

namespace {

// The field slot the card takes when it meets two field cards of its month.
int BafudaChoice(Game& game, Table& table, ComDecider* com, int player, int handSlot,
                 FudaCode card, int s1, int s2) {
    // Computer seats ask the decider. Any answer other than s2 is read as s1, so the slot used is
    // always one of the two framed cards.
    if (player != 0) {
        const int chosen = DeciderOf(com).BafudaChoice(game, player, handSlot, card, s1, s2);
        return chosen == s2 ? s2 : s1;
    }
    // The human is not asked when both field cards have a point of 1; s1 is taken.
    if (FudaPoint(game.BafudaCode[s1]) == 1 && FudaPoint(game.BafudaCode[s2]) == 1) return s1;

    // The framed cards are the prompt; only a click on one of them ends the wait.
    game.GameState = kStateChooseField;
    // Cleared before the wait so that an earlier click cannot count as the answer. BafudaClick
    // writes this value only while GameState is kStateChooseField.
    game.ChosenBafuda = -1;
    int chosen = table.BafudaChoiceWait(s1, s2);
    // The wait can be cut short only by the program ending; keep the cards consistent.
    if (chosen != s1 && chosen != s2) chosen = s1;
    // Reset again, and the turn state restored, so that later field clicks are ignored by
    // BafudaClick.
    game.ChosenBafuda = -1;
    game.GameState = kStateTurnCycle;
    return chosen;
}

// The played or turned card first, then the field cards it takes, in slot order.
void Capture(Game& game, int player, FudaCode card, const BafudaMatch& match, int n) {
    // Slot 0 holds the played card, and slots 1..n hold field cards. With three matches, n is 3
    // and all four entries are stored.
    std::array<FudaCode, 4> cards{card};
    // This reads BafudaCode, so callers must capture before they clear the taken slots. Otherwise
    // kNoFuda would be stored in place of the cards.
    for (int i = 0; i < n; ++i) cards[i + 1] = game.BafudaCode[match.slot[i]];
    TorifudaStore(game, player, std::span<const FudaCode>(cards.data(), n + 1));
}

// A card laid on the field without taking anything is framed for a moment.
void FlashBafuda(const Game& game, Table& table, int slot, Rgb colour) {
    // The field is redrawn first so the new card is visible under its frame. After the wait, its
    // box is cleared, which removes the frame.
    table.BafudaDraw();
    table.FudaFrame(CardBox::Bafuda(slot), colour, 2);
    table.TimeWait(game.DisplayWait);
    table.BoxClear(CardBox::Bafuda(slot));
}

void FrameTwo(Table& table, int s1, int s2, Rgb colour) {
    table.FudaFrame(CardBox::Bafuda(s1), colour, 2);
    table.FudaFrame(CardBox::Bafuda(s2), colour, 2);
}

// The taken field card leaves its slot.
void TakeBafuda(Game& game, Table& table, int slot) {
    game.BafudaCode[slot] = kNoFuda;
    table.BoxClear(CardBox::Bafuda(slot));
}

void TakeThree(Game& game, Table& table, const BafudaMatch& match) {
    for (int i = 0; i < 3; ++i) TakeBafuda(game, table, match.slot[i]);
}

// The field cards that left the field went to the player with the card.
void LogPlay(Game& game, MonthLogKind kind, int player, FudaCode card, FudaSet fieldBefore,
             int slot) {
    // A card is counted as taken when it was on the field before the play but is gone now. A card
    // laid down without a capture was not in fieldBefore, so it never appears here. For example,
    // if a card is played to an empty slot, taken is empty.
    const FudaSet taken = fieldBefore & ~FudaSetOf(game.BafudaCode);
    game.Log.Append({kind, static_cast<std::int8_t>(player), card, taken,
                     static_cast<std::int16_t>(slot)});
}

}  // namespace

// Slots are bits of the mask, lowest first. For example, an empty mask of 0b101000 gives slot 3.
int LowestEmptyBafuda(const Game& game) {
    const unsigned empty = EmptyBafudaSlots(game);
    // Sixteen slots always leave one free: see the field's size.
    if (empty == 0) Fatal("エラー発生(LowestEmptyBafuda)");
    return std::countr_zero(empty);
}

// Order matters: the hand card is played first, and the pile card's matches are then found on the
// field as that play left it.
void TurnPlay(Game& game, Table& table, int player, int slot, ComDecider* com) {
    const Rgb colour = PlayerColor(player);
    TefudaPlay(game, table, player, slot, colour, com);
    YamafudaPlay(game, table, player, colour, com);
}

void TefudaPlay(Game& game, Table& table, int player, int slot, Rgb colour, ComDecider* com) {
    FudaCode& handSlot = game.Players[player].Tefuda[slot];
    const FudaCode card = handSlot;
    // For a computer seat, the played hand box is painted in the table colour so that its card
    // disappears from the seat.
    if (player != 0) table.BoxFill(CardBox::Tefuda(player, slot), TableColor);
    // The matches and the field's card set are both taken before anything changes. LogPlay needs
    // the earlier field to work out what was taken.
    const BafudaMatch match = MatchBafuda(game, card);
    const FudaSet fieldBefore = FudaSetOf(game.BafudaCode);

    switch (match.count) {
        case 0: {
            const int e = LowestEmptyBafuda(game);
            game.BafudaCode[e] = card;
            handSlot = kNoFuda;
            table.TefudaDraw();
            FlashBafuda(game, table, e, colour);
            break;
        }
        case 1: {
            const int s = match.slot[0];
            Capture(game, player, card, match, 1);
            handSlot = kNoFuda;
            table.TefudaDraw();
            table.BafudaPut(card, s, colour);
            TakeBafuda(game, table, s);
            break;
        }
        case 2: {
            const int s1 = match.slot[0];
            const int s2 = match.slot[1];
            FrameTwo(table, s1, s2, colour);
            // For the human, the hand card is framed too, so the prompt shows which card is being
            // placed.
            if (player == 0) table.FudaFrame(CardBox::Tefuda(0, slot), colour, 2);
            const int c = BafudaChoice(game, table, com, player, slot, card, s1, s2);
            // A one-slot match is built from the chosen slot, so Capture stores only the played
            // card and that one field card.
            const BafudaMatch taken{1, {c}};
            Capture(game, player, card, taken, 1);
            handSlot = kNoFuda;
            table.TefudaDraw();
            table.BafudaPut(card, c, colour);
            game.BafudaCode[c] = kNoFuda;
            // Both boxes are cleared, which removes both frames. BafudaDraw after the switch then
            // draws the field as it now stands, including the card that was not chosen.
            table.BoxClear(CardBox::Bafuda(s1));
            table.BoxClear(CardBox::Bafuda(s2));
            break;
        }
        default: {
            handSlot = kNoFuda;
            table.TefudaDraw();
            table.BafudaPut(card, match.slot[0], colour);
            // Capture must come before TakeThree, because TakeThree empties the three slots that
            // Capture reads.
            Capture(game, player, card, match, 3);
            TakeThree(game, table, match);
            break;
        }
    }
    LogPlay(game, MonthLogKind::TefudaPlay, player, card, fieldBefore, slot);
    table.BafudaDraw();
    table.TorifudaDraw(player);
}

void YamafudaPlay(Game& game, Table& table, int player, Rgb colour, ComDecider* com) {
    // The pile is used from its end: the last filled entry is removed and the count drops by one.
    const int top = game.YamaCount - 1;
    const FudaCode card = game.YamafudaCode[top];
    game.YamafudaCode[top] = kNoFuda;
    --game.YamaCount;
    const BafudaMatch match = MatchBafuda(game, card);
    const FudaSet fieldBefore = FudaSetOf(game.BafudaCode);

    // The turned card and the frames on its matches stay on screen for DisplayWait before any
    // change.
    table.YamafudaShow(card, colour);
    for (int i = 0; i < match.count; ++i) {
        table.FudaFrame(CardBox::Bafuda(match.slot[i]), colour, 2);
    }
    table.TimeWait(game.DisplayWait);

    // The turned card and its frame go, and the pile's back is drawn again.
    const auto pileBack = [&table] {
        table.BoxClear(CardBox::Yamafuda());
        table.YamafudaBack();
    };
    switch (match.count) {
        case 0: {
            pileBack();
            const int e = LowestEmptyBafuda(game);
            game.BafudaCode[e] = card;
            FlashBafuda(game, table, e, colour);
            break;
        }
        case 1: {
            const int s = match.slot[0];
            pileBack();
            table.BafudaPut(card, s, colour);
            Capture(game, player, card, match, 1);
            TakeBafuda(game, table, s);
            break;
        }
        case 2: {
            const int s1 = match.slot[0];
            const int s2 = match.slot[1];
            FrameTwo(table, s1, s2, colour);
            // There is no hand slot, so -1 is passed. The choice is asked before pileBack, so the
            // turned card stays shown during the human's wait.
            const int c = BafudaChoice(game, table, com, player, -1, card, s1, s2);
            pileBack();
            table.BafudaPut(card, c, colour);
            const BafudaMatch taken{1, {c}};
            Capture(game, player, card, taken, 1);
            game.BafudaCode[c] = kNoFuda;
            table.BoxClear(CardBox::Bafuda(s1));
            table.BoxClear(CardBox::Bafuda(s2));
            break;
        }
        default: {
            pileBack();
            table.BafudaPut(card, match.slot[0], colour);
            Capture(game, player, card, match, 3);
            TakeThree(game, table, match);
            break;
        }
    }
    // Pile plays are logged with slot -1.
    LogPlay(game, MonthLogKind::YamafudaTurn, player, card, fieldBefore, -1);
    table.BafudaDraw();
    table.TorifudaDraw(player);
}

void BafudaClick(Game& game, int slot) {
    if (game.GameState != kStateChooseField) return;
    // Clicks outside a choice, or off the field's range, are dropped.
    if (slot < 0 || slot >= kBafudaSlots) return;
    game.ChosenBafuda = static_cast<std::int16_t>(slot);
}

}  // namespace hana
