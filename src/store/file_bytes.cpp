#include "store/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace hana {

namespace {

std::string WriteFailure(const std::string& path) {
    return "ファイル「" + std::filesystem::path(path).filename().string() +
           "」に書き込めませんでした。\n"
           "フォルダへの書き込みが許可されていないか、ディスクに空きがありません。";
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string ReadOnlyFailure(const std::string& path) {
    return "ファイル「" + FileName(path) +
           "」は書き込みが許可されていないため、書き込めませんでした。";
}

// The file a write lands in: a symbolic link is followed to its end, so that the link
// stays and the file it names gets the new bytes. Nothing for a loop of links.
std::optional<std::filesystem::path> WriteTarget(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec)) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// An open descriptor of a regular file, closed on scope exit. Opened without blocking:
// a named pipe put where a data file belongs would otherwise hang the open until a writer
// comes, and it is refused by the type check right after.
struct ReadFile {
    explicit ReadFile(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            size = static_cast<std::uint64_t>(st.st_size);
        } else if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~ReadFile() {
        if (fd >= 0) ::close(fd);
    }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    std::optional<Bytes> Read(std::uint64_t offset, std::size_t count) const {
        Bytes bytes(count);
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::pread(fd, bytes.data() + done, count - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        return bytes;
    }

    int fd = -1;
    std::uint64_t size = 0;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string DataFilePath(const std::string& appPath, const char* name) {
    // AppPath never ends with the separator: the root folder is the empty text.
    return appPath + "/" + name;
}

std::optional<Bytes> FileRead(const std::string& path) {
    const ReadFile file(path);
    if (file.fd < 0) return std::nullopt;
    return file.Read(0, static_cast<std::size_t>(file.size));
}

BoundedRead FileReadBounded(const std::string& path, std::size_t limit) {
    if (FileMissing(path)) return {BoundedRead::Missing, {}};
    auto bytes = FileReadHead(path, limit + 1);
    if (!bytes) return {BoundedRead::Unreadable, {}};
    if (bytes->size() > limit) return {BoundedRead::TooLong, {}};
    return {BoundedRead::Read, std::move(*bytes)};
}

std::optional<Bytes> FileReadHead(const std::string& path, std::size_t limit) {
    const ReadFile file(path);
    if (file.fd < 0) return std::nullopt;
    return file.Read(0, limit);
}

std::optional<FileTail> FileReadTail(const std::string& path, std::size_t limit) {
    const ReadFile file(path);
    if (file.fd < 0) return std::nullopt;
    const std::uint64_t offset = file.size > limit ? file.size - limit : 0;
    auto bytes = file.Read(offset, static_cast<std::size_t>(file.size - offset));
    if (!bytes) return std::nullopt;
    return FileTail{std::move(*bytes), offset};
}

bool FileMissing(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(path, ec) && !ec;
}

FileResult FileReplace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::optional<std::filesystem::path> target = WriteTarget(path);
    if (!target) return {WriteFailure(path)};

    // The new file keeps the old one's permissions, but never locks its owner out; a file
    // its owner has made read-only is the owner's word and is left alone. The owner's bits
    // are checked as well as access(), which lets root write anything.
    struct stat old {};
    mode_t mode = 0644;
    if (::stat(target->c_str(), &old) == 0) {
        if ((old.st_mode & S_IWUSR) == 0 || ::access(target->c_str(), W_OK) != 0) {
            return {ReadOnlyFailure(path)};
        }
        mode = (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }

    const std::filesystem::path folder = target->parent_path();
    std::string temp = (folder / ("." + FileName(path) + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {WriteFailure(path)};
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return {WriteFailure(path)};
    }
    // Make the rename itself survive a power cut.
    const std::string folderName = folder.empty() ? "." : folder.string();
    const int dir = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool IsReplaceTempName(const std::string& fileName, const std::string& dataFileName) {
    // mkstemp fills the six places with letters and digits.
    const std::string prefix = "." + dataFileName + ".";
    if (fileName.size() != prefix.size() + 6 || !fileName.starts_with(prefix)) return false;
    return std::all_of(fileName.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       fileName.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9');
                       });
}

void ReplaceLeftoversRemove(const std::string& folder, std::span<const char* const> dataFiles) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool ours = std::any_of(dataFiles.begin(), dataFiles.end(), [&](const char* data) {
            return IsReplaceTempName(name, data);
        });
        // Only plain files: a link or a folder of that name is not a write's leftover.
        std::error_code statError;
        if (ours && it->symlink_status(statError).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(it->path(), statError);
        }
    }
}

FileResult FileErase(const std::string& path) {
    // A link stays and the file it names goes, so the next write starts that file afresh
    // instead of leaving it stale behind a new plain file.
    const std::optional<std::filesystem::path> target = WriteTarget(path);
    std::error_code ec;
    if (target) std::filesystem::remove(*target, ec);
    if (!target || ec) {
        return {"ファイル「" + std::filesystem::path(path).filename().string() +
                "」を消去できませんでした。"};
    }
    return {};
}

}  // namespace hana
