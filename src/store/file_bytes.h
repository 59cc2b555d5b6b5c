#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hana {

using Bytes = std::vector<std::uint8_t>;

// What a file operation that can fail reports: empty when it worked, otherwise a message
// for the player (the caller shows it under the title "エラー").
struct FileResult {
    std::string error;
    bool ok() const { return error.empty(); }
};

// The path of a data file in the program's folder.
std::string DataFilePath(const std::string& appPath, const char* name);

// The whole file; nothing when it is missing, cannot be read or is not a regular file
// (or a link to one).
std::optional<Bytes> FileRead(const std::string& path);

// At most `limit` bytes from the start of the file; nothing when it cannot be read.
std::optional<Bytes> FileReadHead(const std::string& path, std::size_t limit);

// A data file of a known largest size, read without ever holding more than that: a file
// grown past it is damage, not something to read whole.
struct BoundedRead {
    enum Outcome { Read, Missing, Unreadable, TooLong } outcome = Missing;
    Bytes bytes;  // the whole file when Read
};
BoundedRead FileReadBounded(const std::string& path, std::size_t limit);

// The last bytes of a file, so that a file grown huge costs no more than a small one.
struct FileTail {
    Bytes bytes;              // at most the limit asked for
    std::uint64_t offset = 0;  // where they start in the file
};
std::optional<FileTail> FileReadTail(const std::string& path, std::size_t limit);

// True when nothing exists at the path.
bool FileMissing(const std::string& path);

// Replaces the file whole: the bytes go to a new file in the same folder, which is then
// renamed over the old one. A crash or a failure leaves the old file as it was.
// A symbolic link is written through to the file it points at. A file its owner may not
// write is refused, and the new file is always readable and writable by its owner.
FileResult FileReplace(const std::string& path, std::span<const std::uint8_t> bytes);

// The hidden name FileReplace writes its new file under before the rename: ".Name.XXXXXX".
bool IsReplaceTempName(const std::string& fileName, const std::string& dataFileName);

// Removes what writes killed before their rename left in the folder: only hidden files of
// FileReplace's pattern for the given data files. Call it only while holding the folder's
// instance lock, so that no running write loses its file.
void ReplaceLeftoversRemove(const std::string& folder, std::span<const char* const> dataFiles);

// Deletes the file; a missing file is no failure. A symbolic link is followed: the file it
// names is deleted and the link stays for the next write.
FileResult FileErase(const std::string& path);

// 16-bit little-endian integers at byte offsets, as every data file stores them.
inline std::int16_t GetInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[offset]) |
                                     static_cast<std::uint16_t>(bytes[offset + 1] << 8));
}
inline void PutInt16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

// A flag is stored as -1 (true) or 0 (false).
inline std::int16_t FlagValue(bool flag) {
    return flag ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace hana
