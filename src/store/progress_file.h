#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/game.h"
#include "store/file_bytes.h"

namespace hana {

// The saved game file "Progress": one 742-byte record holding field slots 0..11, followed
// by 8 bytes for field slots 12..15. A file of the old 742 bytes reads those as empty.
inline constexpr char kProgressFile[] = "Progress";
inline constexpr std::size_t kProgressRecordSize = 742;
inline constexpr std::size_t kProgressFileSize = kProgressRecordSize + 8;

inline constexpr char kProgressDamagedMessage[] =
    "保存されたゲームのデータが壊れているため、再開できません。";
inline constexpr char kProgressUnreadableMessage[] = "保存されたゲームを読み込めませんでした。";

// A player's block as stored: 94 integers, flags still -1/0.
struct ProgressPlayer {
    std::array<std::int16_t, kTefudaSlots> Tefuda{};
    std::array<std::int16_t, 5> ToriHikari{};
    std::array<std::int16_t, 9> ToriTane{};
    std::array<std::int16_t, 10> ToriTan{};
    std::array<std::int16_t, 24> ToriKasu{};
    std::array<std::int16_t, kDekiyakuKinds> DekiyakuFlag{};
    std::array<std::int16_t, kSpecialKinds> DekiyakuCount{};
    std::array<std::int16_t, 4> NewDekiyaku{};
    std::array<std::int16_t, kDekiyakuKinds> GameDekiyakuCount{};
    std::array<std::int16_t, kSpecialKinds> GameSpecialCount{};
    std::array<std::int16_t, kTeyakuKinds> GameTeyakuCount{};
    std::int16_t Score = 0;
};

// The record as stored, every value raw, so that a damaged one can be recognised.
struct ProgressRecord {
    std::int16_t SavedFlag = 0;
    std::int16_t OyaPlayer = 0;
    std::int16_t TukiNo = 0;
    std::int16_t SagePlayer = 0;
    std::int16_t SageFlag = 0;
    std::array<std::int16_t, kYamaSlots> YamafudaCode{};
    std::int16_t YamaCount = 0;
    std::array<std::int16_t, kBafudaSlots> BafudaCode{};
    std::int16_t BaRate = 0;
    std::int16_t PrevBaRate = 0;
    std::array<std::int16_t, kPlayers * kTeyakuKinds> TeyakuFlags{};  // entry t * 3 + p
    std::array<ProgressPlayer, kPlayers> Players{};
    std::array<std::array<char, 4>, kPlayers> SanbonMonthText{};  // code page 932
};

std::array<std::uint8_t, kProgressFileSize> ProgressEncode(const ProgressRecord& record);
// Nothing unless the bytes are exactly the old record or the record with its extension.
std::optional<ProgressRecord> ProgressDecode(std::span<const std::uint8_t> bytes);

// The snapshot of a running game, marked as waiting to be resumed.
ProgressRecord ProgressFromGame(const Game& game);
// Empty when the record holds a state play can leave while the human is to play (the
// game invariants' WaitingFault); otherwise what is wrong.
std::string ProgressFault(const ProgressRecord& record);
// Sets the game from a sound record; returns the three SanbonMonth texts, blanks included.
std::array<std::string, kPlayers> ProgressApply(const ProgressRecord& record, Game& game);

// What the file holds, from its flag and its size alone: no game (no file, an empty one,
// or a record whose flag is 0), a saved game (flag -1), or damage (any other flag or
// size, an unreadable file, something that is not a regular file).
enum class ProgressFileState { NoGame, Saved, Damaged };
ProgressFileState ProgressFileStateOf(const BoundedRead& file);

// True when a saved game waits to be resumed, or may: a damaged file counts, so that
// resuming reports it and a new game asks before replacing it.
bool ProgressCheck(const std::string& appPath);
FileResult ProgressSave(const std::string& appPath, const Game& game);

struct ProgressLoadResult {
    std::string error;  // empty when the game was loaded
    std::array<std::string, kPlayers> SanbonMonthText{};
    bool ok() const { return error.empty(); }
};
// Checks the whole record before it sets anything: on failure the game and the file are
// left exactly as they were. A resumed game has every computer plan inactive.
ProgressLoadResult ProgressLoad(const std::string& appPath, Game& game);
// The same from the file's bytes: decoded, checked, and applied only when sound.
ProgressLoadResult ProgressLoadBytes(std::span<const std::uint8_t> bytes, Game& game);

// Marks the saved game as used; every other byte of the file stays. A damaged file is
// removed instead.
FileResult ProgressClear(const std::string& appPath);

}  // namespace hana
