/*
 * Keeps game records as files in one folder, named from their start time, with a ".look" cache
 * file beside each one. Reading goes through KifuParse after a size-capped read. Listing reads
 * every record, newest first. Pruning deletes the older records past a count and then removes any
 * cache whose record is gone. Deleting a record also deletes its cache, and truncating cuts a
 * record back to its header and a given number of steps.
 */
#include "records/kifu_folder.h"
#include "records/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "lang/tr.h"

namespace hana {

namespace {

const QString kSuffix = QStringLiteral(".kifu");
const QString kCacheSuffix = QStringLiteral(".look");

QStringList RecordNames(const QDir& dir) {
    // Newest first: the names begin with the start time.
    return dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
}

}  // namespace

std::string KifuFolderOf(const std::string& dataFolder) {
    return dataFolder + "/Kifu";
}

std::string KifuFileName(const std::string& startedIso) {
    // "2026-12-14T11:42:03.123Z" -> "20261214-114203-123.kifu"
    std::string digits;
    for (char c : startedIso) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    // Missing digits are padded with '0', and extra ones are cut. For example,
    // "2026-12-14T11:42:03Z" has 14 digits and gives "20261214-114203-000".
    digits.resize(17, '0');
    return digits.substr(0, 8) + "-" + digits.substr(8, 6) + "-" + digits.substr(14, 3) + ".kifu";
}

KifuReadResult KifuReadFile(const std::string& path) {
    KifuReadResult result;
    QFile file(QUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = Tr("Kifu", "開けません");
        return result;
    }
    // One byte past the bound tells a file too large from one just at it.
    const QByteArray bytes = file.read(kKifuMaxBytes + 1);
    return KifuParse(bytes.toStdString());
}

std::vector<KifuEntry> KifuList(const std::string& folder) {
    std::vector<KifuEntry> out;
    const QDir dir(QUtf8(folder));
    for (const QString& name : RecordNames(dir)) {
        KifuEntry entry;
        entry.name = name.toStdString();
        entry.path = dir.filePath(name).toStdString();
        // Files that cannot be read are still listed, with their error and no record.
        KifuReadResult read = KifuReadFile(entry.path);
        entry.kifu = std::move(read.kifu);
        entry.error = std::move(read.error);
        out.push_back(std::move(entry));
    }
    return out;
}

void KifuPrune(const std::string& folder, int kept) {
    const QDir dir(QUtf8(folder));
    const QStringList names = RecordNames(dir);
    // The first `kept` names are the newest, so the older ones beyond them are deleted with their
    // caches.
    for (qsizetype i = kept; i < names.size(); ++i) KifuDelete(dir.filePath(names[i]).toStdString());
    for (const QString& cache : dir.entryList({QStringLiteral("*") + kCacheSuffix}, QDir::Files)) {
        // A cache's record name is its own name with ".look" swapped for ".kifu".
        const QString record = cache.chopped(kCacheSuffix.size()) + kSuffix;
        if (!dir.exists(record)) QFile::remove(dir.filePath(cache));
    }
}

bool KifuTruncate(const std::string& path, std::size_t steps) {
    QFile file(QUtf8(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray bytes = file.read(kKifuMaxBytes + 1);
    qsizetype at = 0;
    // The header line plus `steps` step lines are kept. For example, steps of 2 keeps the bytes up
    // to the third newline. Fewer lines than that means failure, and the file is left as it is.
    for (std::size_t line = 0; line < steps + 1; ++line) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) return false;
        at = end + 1;
    }
    return file.resize(at);
}

std::string KifuCachePath(const std::string& kifuPath) {
    std::string path = kifuPath;
    const std::string suffix = ".kifu";
    // A path without ".kifu" keeps its whole name, and ".look" is added to it.
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        path.resize(path.size() - suffix.size());
    return path + ".look";
}

bool KifuDelete(const std::string& path) {
    if (!QFile::remove(QUtf8(path))) return false;
    // Once the record is gone, success does not depend on a cache existing.
    QFile::remove(QUtf8(KifuCachePath(path)));
    return true;
}

}  // namespace hana
