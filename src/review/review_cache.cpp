/*
 * Keeps a record's review results as one line of compact JSON in a file beside the record, so a
 * second look can skip the search. ReviewCacheText writes a header first: a tag,
 * kReviewCacheVersion, the record's fingerprint, the deal count and the seed. The optional marks
 * and the per-month bests follow. ReviewCacheParse checks each header field against the caller's
 * and every value against a bound, and returns an empty cache on any mismatch or damage.
 * KifuFingerprint hashes the record's lines, so an edited or longer record no longer matches.
 * ReviewCacheRead and ReviewCacheWrite add the file handling, and the write goes through QSaveFile
 * so a failed write leaves the previous file in place.
 */
#include "review/review_cache.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <cmath>

#include "records/kifu_folder.h"
#include "records/utf8.h"

namespace hana {

namespace {

// Bounds on what a cache may hold: a game has far fewer decisions and a month's line is
// short, so anything beyond them is not a cache this program wrote.
constexpr int kMaxMarks = 1000;
constexpr int kMaxLine = 200;

// Thrown by the readers below on any mistyped or out-of-bounds value; ReviewCacheParse catches it,
// so one bad field discards the whole cache rather than part of it.
struct Damaged {};

// Accepts only a JSON number with a whole value in low..high inclusive, checked as a double before
// the cast. For example, 3.0 with bounds 1..12 gives 3, while 3.5, 13, a string or a missing value
// throw Damaged.
int Int(const QJsonValue& v, int low, int high) {
    if (!v.isDouble()) throw Damaged{};
    const double d = v.toDouble();
    if (d != std::floor(d) || d < low || d > high) throw Damaged{};
    return static_cast<int>(d);
}

// The fixed three-element layout [kind, value, card] that ChoiceOf reads back.
QJsonArray ChoiceJson(const HumanChoice& c) {
    return {static_cast<int>(c.kind), c.value, static_cast<int>(c.card)};
}

// A value that is not an array becomes an empty array here and fails the size check. Kind must lie
// from Play to Stop, value within the field slots, and card from kNoFuda up to the last card code.
HumanChoice ChoiceOf(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    if (a.size() != 3) throw Damaged{};
    HumanChoice c;
    c.kind = static_cast<HumanChoice::Kind>(Int(a[0], HumanChoice::Play, HumanChoice::Stop));
    c.value = Int(a[1], 0, kBafudaSlots - 1);
    c.card = static_cast<FudaCode>(Int(a[2], kNoFuda, kDeckSize - 1));
    return c;
}

// Grade is not stored but derived again from cost on reading, so a cache keeps agreeing with the
// current thresholds.
Grade GradeOf(double cost) {
    return cost >= kBadCost ? Grade::Bad : cost >= kDoubtfulCost ? Grade::Doubtful : Grade::Fine;
}

}  // namespace

// Hashes the header line, then each step line with a leading newline, so the input is the lines
// joined by newlines; the result is the SHA-256 digest as hex text.
std::string KifuFingerprint(const Kifu& kifu) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const std::string header = KifuHeaderLine(kifu.header);
    hash.addData(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
    for (const KifuStep& step : kifu.steps) {
        const std::string line = "\n" + KifuStepLine(step);
        hash.addData(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    }
    return hash.result().toHex().toStdString();
}

std::string ReviewCacheText(const ReviewCache& cache, const std::string& fingerprint,
                            const CostlyParams& params) {
    QJsonObject o;
    o.insert(QLatin1String("sumoraki"), QLatin1String("look"));
    o.insert(QLatin1String("version"), kReviewCacheVersion);
    o.insert(QLatin1String("record"), QUtf8(fingerprint));
    o.insert(QLatin1String("deals"), params.deals);
    // Stored as decimal text and compared as text when read, so the seed never passes through a
    // JSON number.
    o.insert(QLatin1String("seed"), QString::number(params.seed));
    // The key is absent when marks are not set, and the parse then leaves them unset; an empty
    // list is written as an empty array and stays distinct from that.
    if (cache.marks) {
        QJsonArray marks;
        for (const CostlyDecision& d : *cache.marks) {
            QJsonObject m;
            m.insert(QLatin1String("m"), d.month);
            m.insert(QLatin1String("i"), d.index);
            m.insert(QLatin1String("c"), d.cycle);
            m.insert(QLatin1String("p"), ChoiceJson(d.played));
            m.insert(QLatin1String("b"), ChoiceJson(d.best));
            m.insert(QLatin1String("cost"), d.cost);
            marks.append(m);
        }
        o.insert(QLatin1String("marks"), marks);
    }
    // Always written, even when empty, because the parse requires the key.
    QJsonArray bests;
    for (const auto& [month, best] : cache.bests) {
        QJsonObject b;
        b.insert(QLatin1String("m"), month);
        b.insert(QLatin1String("best"), best.best);
        b.insert(QLatin1String("exact"), best.exact);
        QJsonArray line;
        for (const HumanChoice& c : best.line) line.append(ChoiceJson(c));
        b.insert(QLatin1String("line"), line);
        bests.append(b);
    }
    o.insert(QLatin1String("bests"), bests);
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

ReviewCache ReviewCacheParse(const std::string& bytes, const std::string& fingerprint,
                             const CostlyParams& params) {
    // Oversized input is refused before any JSON parsing.
    if (static_cast<std::int64_t>(bytes.size()) > kReviewCacheMaxBytes) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!doc.isObject()) return {};
    const QJsonObject o = doc.object();
    // A missing or mistyped header field also fails, because the defaults (-1 or an empty string)
    // never match the caller's values.
    if (o.value(QLatin1String("sumoraki")).toString() != QLatin1String("look") ||
        o.value(QLatin1String("version")).toInt(-1) != kReviewCacheVersion ||
        o.value(QLatin1String("record")).toString() != QUtf8(fingerprint) ||
        o.value(QLatin1String("deals")).toInt(-1) != params.deals ||
        o.value(QLatin1String("seed")).toString() != QString::number(params.seed))
        return {};
    ReviewCache cache;
    try {
        if (o.contains(QLatin1String("marks"))) {
            const QJsonValue value = o.value(QLatin1String("marks"));
            if (!value.isArray() || value.toArray().size() > kMaxMarks) throw Damaged{};
            std::vector<CostlyDecision> marks;
            for (const QJsonValue& v : value.toArray()) {
                const QJsonObject m = v.toObject();
                CostlyDecision d;
                d.month = Int(m.value(QLatin1String("m")), 1, 12);
                d.index = Int(m.value(QLatin1String("i")), 0, kKifuMaxSteps);
                d.cycle = Int(m.value(QLatin1String("c")), 0, kKifuMaxSteps);
                d.played = ChoiceOf(m.value(QLatin1String("p")));
                d.best = ChoiceOf(m.value(QLatin1String("b")));
                const QJsonValue cost = m.value(QLatin1String("cost"));
                if (!cost.isDouble() || !std::isfinite(cost.toDouble()) || cost.toDouble() < 0 ||
                    cost.toDouble() > 1e6)
                    throw Damaged{};
                d.cost = cost.toDouble();
                d.grade = GradeOf(d.cost);
                marks.push_back(d);
            }
            // Set only after every mark has passed its checks.
            cache.marks = std::move(marks);
        }
        const QJsonValue bests = o.value(QLatin1String("bests"));
        // At most one entry per month, so more than 12 cannot be valid.
        if (!bests.isArray() || bests.toArray().size() > 12) throw Damaged{};
        for (const QJsonValue& v : bests.toArray()) {
            const QJsonObject b = v.toObject();
            MonthBest best;
            const int month = Int(b.value(QLatin1String("m")), 1, 12);
            // The best total must fit a signed 16-bit range.
            best.best = Int(b.value(QLatin1String("best")), -32768, 32767);
            if (!b.value(QLatin1String("exact")).isBool()) throw Damaged{};
            best.exact = b.value(QLatin1String("exact")).toBool();
            const QJsonValue line = b.value(QLatin1String("line"));
            if (!line.isArray() || line.toArray().size() > kMaxLine) throw Damaged{};
            for (const QJsonValue& c : line.toArray()) best.line.push_back(ChoiceOf(c));
            // A second entry for the same month makes the whole cache damaged.
            if (!cache.bests.emplace(month, std::move(best)).second) throw Damaged{};
        }
    } catch (const Damaged&) {
        // Any partly filled cache is dropped here.
        return {};
    }
    return cache;
}

ReviewCache ReviewCacheRead(const std::string& kifuPath, const std::string& fingerprint,
                            const CostlyParams& params) {
    QFile file(QUtf8(KifuCachePath(kifuPath)));
    // A missing or unreadable file gives the same empty cache as a damaged one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Reading one byte past the limit lets ReviewCacheParse see that the file is too large,
    // instead of parsing a truncated prefix.
    const QByteArray bytes = file.read(kReviewCacheMaxBytes + 1);
    return ReviewCacheParse(bytes.toStdString(), fingerprint, params);
}

bool ReviewCacheWrite(const std::string& kifuPath, const ReviewCache& cache,
                      const std::string& fingerprint, const CostlyParams& params) {
    const std::string text = ReviewCacheText(cache, fingerprint, params);
    // A text the reader would reject is never written.
    if (static_cast<std::int64_t>(text.size()) > kReviewCacheMaxBytes) return false;
    QSaveFile file(QUtf8(KifuCachePath(kifuPath)));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qsizetype>(text.size()));
    // The target file is replaced only when commit succeeds; otherwise it is left as it was and
    // false is returned.
    return file.commit();
}

}  // namespace hana
