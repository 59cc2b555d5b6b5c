/*
 * Saves and restores a game in progress as the fixed-layout Progress file of 16-bit little-endian
 * integers. Saving goes from Game to ProgressRecord (ProgressFromGame), then to bytes
 * (ProgressEncode), then through FileReplace. Loading reads at most the file's size, decodes it,
 * and checks the raw record with ProgressFault before applying it to the game. ProgressFileStateOf
 * judges the file from its size and first integer alone, and ProgressCheck and ProgressClear act
 * on that judgement.
 */
#include "store/progress_file.h"

#include <algorithm>

#include "core/card_array.h"
#include "core/cards.h"
#include "core/invariants.h"
#include "store/cp932.h"

namespace hana {

namespace {

// The player blocks start after the teyaku flags, each 188 bytes (94 integers): 166 + 3 × 188 =
// 730, where the four-byte SanbonMonth texts begin, and 730 + 3 × 4 = 742, the old record's size.
constexpr std::size_t kPlayersOffset = 166;
constexpr std::size_t kPlayerBlockSize = 188;
constexpr std::size_t kSanbonOffset = 730;
// Field slots that fit in the old record from byte 54; later slots go to the 8-byte extension
// after byte 742.
constexpr int kRecordFieldSlots = 12;

// Every integer of a player's block, in stored order.
template <class Player, class Visit>
void ForEachPlayerField(Player& p, Visit visit) {
    // This order is the byte order of a player block; encode and decode both walk it, so changing
    // it moves every later field.
    visit(std::span(p.Tefuda));
    visit(std::span(p.ToriHikari));
    visit(std::span(p.ToriTane));
    visit(std::span(p.ToriTan));
    visit(std::span(p.ToriKasu));
    visit(std::span(p.DekiyakuFlag));
    visit(std::span(p.DekiyakuCount));
    visit(std::span(p.NewDekiyaku));
    visit(std::span(p.GameDekiyakuCount));
    visit(std::span(p.GameSpecialCount));
    visit(std::span(p.GameTeyakuCount));
    visit(std::span(&p.Score, 1));
}

bool IsFlag(std::int16_t v) {
    return v == -1 || v == 0;
}
bool AllOf(std::span<const std::int16_t> values, bool (*test)(std::int16_t)) {
    return std::all_of(values.begin(), values.end(), test);
}

// The caption is converted to code page 932, cut to its first four bytes and padded with spaces; a
// caption that does not convert gives four spaces.
std::array<char, 4> SanbonBytes(const std::string& caption) {
    std::array<char, 4> text{' ', ' ', ' ', ' '};
    const std::string bytes = Cp932FromUtf8(caption).value_or(std::string());
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), 4), text.begin());
    return text;
}

}  // namespace

std::array<std::uint8_t, kProgressFileSize> ProgressEncode(const ProgressRecord& r) {
    // The buffer is zero-initialised and always in the full 750-byte form, so a game saved over an
    // old 742-byte file gains the extension.
    std::array<std::uint8_t, kProgressFileSize> bytes{};
    PutInt16(bytes, 0, r.SavedFlag);
    PutInt16(bytes, 2, r.OyaPlayer);
    PutInt16(bytes, 4, r.TukiNo);
    PutInt16(bytes, 6, r.SagePlayer);
    PutInt16(bytes, 8, r.SageFlag);
    for (int i = 0; i < kYamaSlots; ++i) PutInt16(bytes, 10 + 2 * i, r.YamafudaCode[i]);
    PutInt16(bytes, 52, r.YamaCount);
    for (int i = 0; i < kRecordFieldSlots; ++i) PutInt16(bytes, 54 + 2 * i, r.BafudaCode[i]);
    PutInt16(bytes, 78, r.BaRate);
    PutInt16(bytes, 80, r.PrevBaRate);
    // Flags are laid out kind-major, entry t * kPlayers + p, as ProgressFromGame fills them.
    for (std::size_t i = 0; i < r.TeyakuFlags.size(); ++i) {
        PutInt16(bytes, 82 + 2 * i, r.TeyakuFlags[i]);
    }
    for (int p = 0; p < kPlayers; ++p) {
        // Each block is placed by its seat and then filled field by field; at advances 2 bytes per
        // integer.
        std::size_t at = kPlayersOffset + kPlayerBlockSize * p;
        ForEachPlayerField(r.Players[p], [&](std::span<const std::int16_t> field) {
            for (std::int16_t v : field) {
                PutInt16(bytes, at, v);
                at += 2;
            }
        });
        std::copy(r.SanbonMonthText[p].begin(), r.SanbonMonthText[p].end(),
                  bytes.begin() + kSanbonOffset + 4 * p);
    }
    // Slot 12 goes to byte 742, slot 13 to 744, and so on up to slot 15 at 748.
    for (int i = kRecordFieldSlots; i < kBafudaSlots; ++i) {
        PutInt16(bytes, kProgressRecordSize + 2 * (i - kRecordFieldSlots), r.BafudaCode[i]);
    }
    return bytes;
}

std::optional<ProgressRecord> ProgressDecode(std::span<const std::uint8_t> bytes) {
    // Any other length, shorter or longer, is not a record, and nothing is read from it.
    if (bytes.size() != kProgressRecordSize && bytes.size() != kProgressFileSize) {
        return std::nullopt;
    }
    ProgressRecord r;
    r.SavedFlag = GetInt16(bytes, 0);
    r.OyaPlayer = GetInt16(bytes, 2);
    r.TukiNo = GetInt16(bytes, 4);
    r.SagePlayer = GetInt16(bytes, 6);
    r.SageFlag = GetInt16(bytes, 8);
    for (int i = 0; i < kYamaSlots; ++i) r.YamafudaCode[i] = GetInt16(bytes, 10 + 2 * i);
    r.YamaCount = GetInt16(bytes, 52);
    for (int i = 0; i < kRecordFieldSlots; ++i) r.BafudaCode[i] = GetInt16(bytes, 54 + 2 * i);
    r.BaRate = GetInt16(bytes, 78);
    r.PrevBaRate = GetInt16(bytes, 80);
    for (std::size_t i = 0; i < r.TeyakuFlags.size(); ++i) {
        r.TeyakuFlags[i] = GetInt16(bytes, 82 + 2 * i);
    }
    for (int p = 0; p < kPlayers; ++p) {
        std::size_t at = kPlayersOffset + kPlayerBlockSize * p;
        ForEachPlayerField(r.Players[p], [&](std::span<std::int16_t> field) {
            for (std::int16_t& v : field) {
                v = GetInt16(bytes, at);
                at += 2;
            }
        });
        std::copy_n(bytes.begin() + kSanbonOffset + 4 * p, 4, r.SanbonMonthText[p].begin());
    }
    // A 742-byte file has no extension, so its slots 12 and above read as kNoFuda.
    for (int i = kRecordFieldSlots; i < kBafudaSlots; ++i) {
        r.BafudaCode[i] = bytes.size() >= kProgressFileSize
                              ? GetInt16(bytes, kProgressRecordSize + 2 * (i - kRecordFieldSlots))
                              : kNoFuda;
    }
    return r;
}

ProgressRecord ProgressFromGame(const Game& game) {
    ProgressRecord r;
    // -1 marks a game waiting to be resumed; ProgressClear later sets it to 0.
    r.SavedFlag = -1;
    r.OyaPlayer = game.OyaPlayer;
    r.TukiNo = game.TukiNo;
    r.SagePlayer = game.SagePlayer;
    r.SageFlag = FlagValue(game.SageFlag);
    r.YamafudaCode = game.YamafudaCode;
    r.YamaCount = game.YamaCount;
    r.BafudaCode = game.BafudaCode;
    r.BaRate = game.BaRate;
    r.PrevBaRate = game.PrevBaRate;
    bool teyakuExist = false;
    for (int p = 0; p < kPlayers; ++p) {
        for (int t = 0; t < kTeyakuKinds; ++t) {
            r.TeyakuFlags[t * kPlayers + p] = FlagValue(game.TeyakuFlags[p][t]);
            // This is remembered so that the SanbonMonth texts below are stored only when some
            // player has a teyaku.
            teyakuExist = teyakuExist || game.TeyakuFlags[p][t];
        }
    }
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& from = game.Players[p];
        ProgressPlayer& to = r.Players[p];
        to.Tefuda = from.Tefuda;
        to.ToriHikari = from.ToriHikari;
        to.ToriTane = from.ToriTane;
        to.ToriTan = from.ToriTan;
        to.ToriKasu = from.ToriKasu;
        for (int k = 0; k < kDekiyakuKinds; ++k)
            to.DekiyakuFlag[k] = FlagValue(from.DekiyakuFlag[k]);
        to.DekiyakuCount = from.DekiyakuCount;
        to.NewDekiyaku = from.NewDekiyaku;
        to.GameDekiyakuCount = from.GameDekiyakuCount;
        to.GameSpecialCount = from.GameSpecialCount;
        to.GameTeyakuCount = from.GameTeyakuCount;
        to.Score = from.Score;
        // Without any teyaku the texts are stored as blanks, whatever the game's captions hold.
        r.SanbonMonthText[p] = teyakuExist ? SanbonBytes(game.SanbonMonth[p])
                                           : std::array<char, 4>{' ', ' ', ' ', ' '};
    }
    return r;
}

std::string ProgressFault(const ProgressRecord& r) {
    // What a Game cannot hold is checked on the record: flags other than -1 and 0, and
    // the teyaku window's texts.
    if (!IsFlag(r.SavedFlag) || !IsFlag(r.SageFlag)) return "flag";
    if (!AllOf(r.TeyakuFlags, IsFlag)) return "TeyakuFlags";
    for (const ProgressPlayer& p : r.Players) {
        if (!AllOf(p.DekiyakuFlag, IsFlag)) return "DekiyakuFlag";
    }
    for (const auto& text : r.SanbonMonthText) {
        // Each SanbonMonth byte may only be a space or an ASCII digit.
        if (!std::all_of(text.begin(), text.end(),
                         [](char c) { return c == ' ' || (c >= '0' && c <= '9'); })) {
            return "SanbonMonth";
        }
    }
    // Everything else as play keeps it while the human is to play: the one check the
    // self-play tool makes between turn cycles. It reads only what it has vouched for,
    // so a record of any values is safe to lay out first.
    Game game;
    // A throwaway Game takes the record, so checking never touches the caller's game;
    // ProgressLoadBytes relies on this to leave the game as it was on failure.
    ProgressApply(r, game);
    // The file stores no game state, so it is set to playing here for the check made while the
    // human is to play.
    game.GameState = kStatePlaying;
    return WaitingFault(game);
}

std::array<std::string, kPlayers> ProgressApply(const ProgressRecord& r, Game& game) {
    game.OyaPlayer = r.OyaPlayer;
    game.TukiNo = r.TukiNo;
    game.SagePlayer = r.SagePlayer;
    // Only -1 becomes true; for a loaded record, ProgressFault has already refused every value
    // except -1 and 0.
    game.SageFlag = r.SageFlag == -1;
    game.YamafudaCode = r.YamafudaCode;
    game.YamaCount = r.YamaCount;
    game.BafudaCode = r.BafudaCode;
    game.BaRate = r.BaRate;
    game.PrevBaRate = r.PrevBaRate;
    for (int p = 0; p < kPlayers; ++p) {
        for (int t = 0; t < kTeyakuKinds; ++t) {
            game.TeyakuFlags[p][t] = r.TeyakuFlags[t * kPlayers + p] == -1;
        }
        const ProgressPlayer& from = r.Players[p];
        PlayerRecord& to = game.Players[p];
        to.Tefuda = from.Tefuda;
        to.ToriHikari = from.ToriHikari;
        to.ToriTane = from.ToriTane;
        to.ToriTan = from.ToriTan;
        to.ToriKasu = from.ToriKasu;
        for (int k = 0; k < kDekiyakuKinds; ++k) to.DekiyakuFlag[k] = from.DekiyakuFlag[k] == -1;
        to.DekiyakuCount = from.DekiyakuCount;
        to.NewDekiyaku = from.NewDekiyaku;
        to.GameDekiyakuCount = from.GameDekiyakuCount;
        to.GameSpecialCount = from.GameSpecialCount;
        to.GameTeyakuCount = from.GameTeyakuCount;
        to.Score = from.Score;
    }
    // This comes after every player field is copied, so it works on the loaded game and not on
    // what the game held before.
    TorifudaSetRebuild(game);
    // The saved game keeps no history: what was shown and played before is gone.
    for (PlayerRecord& rec : game.Players) rec.TeyakuShown = 0;
    game.Log.Clear();
    game.Log.MarkIncomplete();
    // The plans were the computer's memory of a month it no longer remembers.
    for (ComPlanRecord& plan : game.ComPlan) plan = {false, -1, kNoFuda};

    std::array<std::string, kPlayers> texts;
    // The texts are returned as stored: four code page 932 bytes each, spaces included, not
    // converted to UTF-8.
    for (int p = 0; p < kPlayers; ++p) {
        texts[p].assign(r.SanbonMonthText[p].begin(), r.SanbonMonthText[p].end());
    }
    return texts;
}

// For example, a 750-byte file starting FF FF is Saved, one starting 00 00 is NoGame, and a
// 600-byte file is Damaged whatever it starts with; nothing past the first integer is examined.
ProgressFileState ProgressFileStateOf(const BoundedRead& file) {
    switch (file.outcome) {
        case BoundedRead::Missing:
            return ProgressFileState::NoGame;
        case BoundedRead::Unreadable:
        case BoundedRead::TooLong:
            return ProgressFileState::Damaged;
        case BoundedRead::Read:
            break;
    }
    // An empty file is the "no game" a first use leaves.
    if (file.bytes.empty()) return ProgressFileState::NoGame;
    if (file.bytes.size() != kProgressRecordSize && file.bytes.size() != kProgressFileSize) {
        return ProgressFileState::Damaged;
    }
    switch (GetInt16(file.bytes, 0)) {
        case 0:
            return ProgressFileState::NoGame;
        case -1:
            return ProgressFileState::Saved;
        default:
            return ProgressFileState::Damaged;
    }
}

namespace {

BoundedRead ProgressRead(const std::string& appPath) {
    // The read is bounded at the full file size, so a larger file is reported TooLong without
    // being read whole.
    return FileReadBounded(DataFilePath(appPath, kProgressFile), kProgressFileSize);
}

}  // namespace

bool ProgressCheck(const std::string& appPath) {
    // A damaged file may have held a game: resuming says why it cannot, and a new game
    // asks before replacing it.
    return ProgressFileStateOf(ProgressRead(appPath)) != ProgressFileState::NoGame;
}

// This always writes the 750-byte form with SavedFlag -1; a failure leaves the previous file as it
// was.
FileResult ProgressSave(const std::string& appPath, const Game& game) {
    return FileReplace(DataFilePath(appPath, kProgressFile),
                       ProgressEncode(ProgressFromGame(game)));
}

ProgressLoadResult ProgressLoad(const std::string& appPath, Game& game) {
    const BoundedRead file = ProgressRead(appPath);
    // A missing file and an unreadable one both give the unreadable message; an overlong file
    // gives the damaged one.
    switch (file.outcome) {
        case BoundedRead::Read:
            // An empty or wrongly sized file also comes this way and fails in decoding as damaged.
            return ProgressLoadBytes(file.bytes, game);
        case BoundedRead::TooLong:
            return {kProgressDamagedMessage, {}};
        default:
            return {kProgressUnreadableMessage, {}};
    }
}

ProgressLoadResult ProgressLoadBytes(std::span<const std::uint8_t> bytes, Game& game) {
    const auto record = ProgressDecode(bytes);
    // Decoding and checking both finish before anything is applied, so a damaged record leaves the
    // game untouched.
    if (!record || !ProgressFault(*record).empty()) return {kProgressDamagedMessage, {}};
    return {{}, ProgressApply(*record, game)};
}

FileResult ProgressClear(const std::string& appPath) {
    const std::string path = DataFilePath(appPath, kProgressFile);
    BoundedRead file = ProgressRead(appPath);
    // The file is judged as ProgressCheck judges it, so after a successful clear ProgressCheck
    // returns false.
    switch (ProgressFileStateOf(file)) {
        case ProgressFileState::NoGame:
            return {};
        case ProgressFileState::Damaged:
            // Nothing in it can be resumed; without it the folder holds no saved game.
            return FileErase(path);
        case ProgressFileState::Saved:
            break;
    }
    // Only the first integer changes, to 0; the file keeps its size (742 or 750 bytes) and every
    // other byte.
    PutInt16(file.bytes, 0, 0);
    return FileReplace(path, file.bytes);
}

}  // namespace hana
