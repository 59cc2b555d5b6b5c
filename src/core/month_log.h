#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/cards.h"

namespace hana {

// What happened, in the words of the table everyone sat at.
enum class MonthLogKind : std::uint8_t {
    TefudaPlay,    // `seat` played `card` from hand slot `detail`, taking `cards` off the field
    YamafudaTurn,  // `seat` turned `card` from the pile, taking `cards` off the field
    DealerFour,    // four cards of one month lay on the dealt field: `cards` went to the dealer
    TeyakuShow,    // `seat` showed teyaku `detail`; `cards` are the hand cards shown for it
    DekiyakuMade,  // `seat` made dekiyaku `detail`
    SageDeclare,   // `seat` declared a sage over what it had just made
    MonthEnd,      // the month ended as the settlement's kind `detail` says (1 played out,
                   // 3 stopped by `seat`, 4 `seat` called its sage off, 5..7 a sage's end)
};

struct MonthLogEntry {
    MonthLogKind kind = MonthLogKind::TefudaPlay;
    std::int8_t seat = -1;
    FudaCode card = kNoFuda;
    FudaSet cards = 0;
    std::int16_t detail = -1;

    bool operator==(const MonthLogEntry&) const = default;
};

// Everything every seat could see happen in the month under way, in order. Kept by the
// rules as things happen and never read by their own decisions; not saved with a game, so
// a resumed month starts with an empty log marked incomplete.
class MonthLog {
  public:
    // Two plays a turn for 21 turns, six teyaku, fifteen dekiyaku, a sage, the dealer's
    // four and the end: 67 at most, so a full log means a bug, not a long month.
    static constexpr int kCapacity = 80;

    std::span<const MonthLogEntry> Entries() const { return {entries_.data(), size_}; }
    int Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // The month's start is missing (a resumed game) or an entry did not fit.
    bool Incomplete() const { return incomplete_; }

    void Clear() {
        size_ = 0;
        incomplete_ = false;
        gathered_.reset();
    }

    // The deck this month was dealt from, when it was the last month's captured cards
    // gathered in the order everyone saw them lie (such a deck may be shuffled only lightly).
    const std::optional<std::array<FudaCode, kDeckSize>>& Gathered() const { return gathered_; }
    void SetGathered(const std::array<FudaCode, kDeckSize>& deck) { gathered_ = deck; }
    void MarkIncomplete() { incomplete_ = true; }
    void Append(const MonthLogEntry& entry) {
        if (size_ == kCapacity) {
            incomplete_ = true;
            return;
        }
        entries_[size_++] = entry;
    }

    bool operator==(const MonthLog& other) const {
        if (size_ != other.size_ || incomplete_ != other.incomplete_ ||
            gathered_ != other.gathered_)
            return false;
        for (int i = 0; i < size_; ++i)
            if (!(entries_[i] == other.entries_[i])) return false;
        return true;
    }

  private:
    std::array<MonthLogEntry, kCapacity> entries_{};
    std::uint8_t size_ = 0;
    bool incomplete_ = false;
    std::optional<std::array<FudaCode, kDeckSize>> gathered_;
};

}  // namespace hana
