/*
 * Writes a game record as JSON Lines and reads it back with strict checks. The writers turn a
 * header and each step into one compact JSON object. The reader splits the bytes at newlines and
 * parses the first line as the header and each later line as a step. Every checker throws Refused
 * at its first bad value, and KifuParse turns that into one error message with the line number.
 * The only exception is an unfinished last line, which is dropped and recorded as cutShort. The
 * kind keys and the Fill digit alphabet are shared by writer and reader, so both sides stay in
 * step.
 */
#include "records/kifu.h"
#include "records/utf8.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <cmath>
#include <cstring>

#include "lang/tr.h"

namespace hana {

namespace {

// A shuffle's thousand draws, each below 64, as one character apiece.
constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
// Each Fill character stands for one value in 0..63. A step's n may be at most this base, so each
// value fits in one character.
constexpr int kDigitBase = 64;
// This is a bound on a Fill's characters. Longer runs are refused before any character is decoded.
constexpr int kMaxFill = 4096;

// The index of each key is its KifuKind value. StepOf casts the found index to the kind, and
// KifuStepLine indexes by the kind, so this order must follow the enum's order.
constexpr std::array<const char*, 12> kKindKeys{
    "draw", "fill", "deal", "oya", "play", "take", "sage", "stop", "month", "end", "closed",
    "resumed"};

std::string S(const QString& text) {
    return text.toStdString();
}

template <typename Array>
QJsonArray Cards(const Array& cards) {
    QJsonArray out;
    // Every element is written as a JSON integer. The same template serves card arrays and the
    // int16 score arrays.
    for (const auto card : cards) out.append(static_cast<int>(card));
    return out;
}

QJsonArray Scores(const std::array<std::int16_t, kPlayers>& scores) {
    return Cards(scores);
}

std::string Line(const QJsonObject& object) {
    // Compact output has no newlines, so each object fits on the single line a record line needs.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Thrown by the reader at the first value it cannot take; caught at the top.
struct Refused {
    std::string why;
};

int Int(const QJsonObject& o, const char* key, int low, int high) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble()) throw Refused{Arg(Tr("Kifu", "「%1」の数値がありません"), {key})};
    const double d = v.toDouble();
    // Only whole numbers in [low, high] pass. For example, 2.5 or a quoted "3" is refused.
    if (d != std::floor(d) || d < low || d > high)
        throw Refused{Arg(Tr("Kifu", "「%1」が範囲外です"), {key})};
    return static_cast<int>(d);
}

bool Bool(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool()) throw Refused{Arg(Tr("Kifu", "「%1」の真偽値がありません"), {key})};
    return v.toBool();
}

template <std::size_t N, typename T>
std::array<T, N> IntArray(const QJsonObject& o, const char* key, int low, int high) {
    const QJsonValue v = o.value(QLatin1String(key));
    const QJsonArray a = v.toArray();
    // A value that is not an array reads as an empty array. Such a value and an array of the wrong
    // length are refused the same way.
    if (!v.isArray() || a.size() != static_cast<qsizetype>(N))
        throw Refused{Arg(Tr("Kifu", "「%1」が%2個の並びではありません"), {key, std::to_string(N)})};
    std::array<T, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const QJsonValue e = a[static_cast<qsizetype>(i)];
        // The fallback of -1e9 is only a placeholder. isDouble is checked as well, so non-numbers
        // are refused whatever the range.
        const double d = e.toDouble(-1e9);
        if (!e.isDouble() || d != std::floor(d) || d < low || d > high)
            throw Refused{Arg(Tr("Kifu", "「%1」に範囲外の値があります"), {key})};
        out[i] = static_cast<T>(d);
    }
    return out;
}

ComLevel LevelOf(const QString& key) {
    // The level is matched against the same keys ComLevelKey writes, so a written level always
    // reads back.
    for (ComLevel level : {ComLevel::Easy, ComLevel::Normal, ComLevel::Strong}) {
        if (key == QLatin1String(ComLevelKey(level))) return level;
    }
    throw Refused{Tr("Kifu", "知らない強さです")};
}

KifuHeader HeaderOf(const QJsonObject& o) {
    // The first line must carry this marker, or the file is not a record at all.
    if (o.value(QLatin1String("sumoraki")).toString() != QLatin1String("kifu"))
        throw Refused{Tr("Kifu", "ゲームの記録ではありません")};
    KifuHeader h;
    h.version = Int(o, "version", 0, 1 << 20);
    // Only the exact current version is read, whether the file's version is older or newer.
    if (h.version != kKifuVersion)
        throw Refused{Arg(Tr("Kifu", "形式の版 %1 は知りません"), {std::to_string(h.version)})};
    h.started = S(o.value(QLatin1String("started")).toString());
    // The limits on the start time and the names are counted in bytes of the UTF-8 string.
    if (h.started.size() > 64) throw Refused{Tr("Kifu", "開始時刻が長すぎます")};
    const QJsonArray names = o.value(QLatin1String("names")).toArray();
    if (names.size() != kPlayers) throw Refused{Tr("Kifu", "名前が三つありません")};
    for (int p = 0; p < kPlayers; ++p) {
        if (!names[p].isString()) throw Refused{Tr("Kifu", "文字でない名前があります")};
        h.names[p] = S(names[p].toString());
        if (h.names[p].size() > 256) throw Refused{Tr("Kifu", "名前が長すぎます")};
    }
    h.prevBaRate = static_cast<std::int16_t>(Int(o, "prevBaRate", 0, 4));
    h.sortTefuda = Bool(o, "sortTefuda");
    return h;
}

KifuStep StepOf(const QJsonObject& o) {
    KifuStep s;
    const QString key = o.value(QLatin1String("e")).toString();
    std::size_t k = 0;
    while (k < kKindKeys.size() && key != QLatin1String(kKindKeys[k])) ++k;
    // The unknown key is quoted back cut to at most 32 bytes.
    if (k == kKindKeys.size()) throw Refused{Arg(Tr("Kifu", "知らない手順「%1」があります"), {S(key).substr(0, 32)})};
    s.kind = static_cast<KifuKind>(k);
    switch (s.kind) {
        case KifuKind::Draw: {
            s.stream = static_cast<KifuStream>(Int(o, "s", 0, 1));
            const QJsonValue v = o.value(QLatin1String("v"));
            s.draw = v.toDouble(-1);
            if (!v.isDouble() || !(s.draw >= 0.0 && s.draw < 1.0))
                throw Refused{Tr("Kifu", "範囲 [0, 1) の外の乱数があります")};
            break;
        }
        case KifuKind::Fill: {
            s.stream = static_cast<KifuStream>(Int(o, "s", 0, 1));
            s.value = Int(o, "n", 1, kDigitBase);
            const QString digits = o.value(QLatin1String("d")).toString();
            if (digits.size() > kMaxFill) throw Refused{Tr("Kifu", "乱数の並びが長すぎます")};
            s.fill.reserve(static_cast<std::size_t>(digits.size()));
            for (QChar c : digits) {
                // Characters that are non-ASCII, NUL or outside the alphabet get the value 64,
                // which is at least any allowed n and so is refused. For example, with n of 48,
                // 'z' at index 61 is refused too.
                const char* at = c.unicode() < 128 && c.unicode() != 0
                                     ? std::strchr(kDigits, static_cast<char>(c.unicode()))
                                     : nullptr;
                const int d = at ? static_cast<int>(at - kDigits) : kDigitBase;
                if (d >= s.value) throw Refused{Tr("Kifu", "乱数の並びに範囲外の値があります")};
                s.fill.push_back(d);
            }
            break;
        }
        case KifuKind::Deal: {
            KifuDeal& d = s.deal;
            d.month = Int(o, "m", 1, 12);
            d.oya = Int(o, "oya", 0, kPlayers - 1);
            const QJsonArray hands = o.value(QLatin1String("hands")).toArray();
            if (hands.size() != kPlayers) throw Refused{Tr("Kifu", "手札が三つありません")};
            for (int p = 0; p < kPlayers; ++p) {
                QJsonObject one;
                // Each hand is wrapped in a one-key object so that IntArray, which reads by key,
                // can check it.
                one.insert(QLatin1String("h"), hands[p]);
                d.hands[p] = IntArray<kTefudaSlots, FudaCode>(one, "h", -1, kDeckSize - 1);
            }
            d.field = IntArray<kBafudaSlots, FudaCode>(o, "field", -1, kDeckSize - 1);
            d.pile = IntArray<kYamaSlots, FudaCode>(o, "pile", -1, kDeckSize - 1);
            const QJsonArray levels = o.value(QLatin1String("levels")).toArray();
            if (levels.size() != kPlayers - 1) throw Refused{Tr("Kifu", "強さが二つありません")};
            // Only seats 1 and 2 have a level. Seat 0 keeps its default.
            for (int p = 1; p < kPlayers; ++p) d.levels[p] = LevelOf(levels[p - 1].toString());
            d.scores = IntArray<kPlayers, std::int16_t>(o, "scores", -32768, 32767);
            break;
        }
        case KifuKind::OyaPick:
            s.value = Int(o, "v", 0, 3);
            break;
        case KifuKind::Play:
        case KifuKind::Take:
            s.seat = Int(o, "p", 0, kPlayers - 1);
            // The slot's range depends on the kind: a hand slot for Play, and a field slot for
            // Take.
            s.value = Int(o, "v", 0, s.kind == KifuKind::Play ? kTefudaSlots - 1 : kBafudaSlots - 1);
            s.card = static_cast<FudaCode>(Int(o, "c", 0, kDeckSize - 1));
            break;
        case KifuKind::Sage:
            s.seat = Int(o, "p", 0, kPlayers - 1);
            s.value = Bool(o, "v") ? 1 : 0;
            break;
        case KifuKind::MonthEnd:
            s.month = Int(o, "m", 1, 12);
            s.scores = IntArray<kPlayers, std::int16_t>(o, "scores", -32768, 32767);
            break;
        case KifuKind::GameEnd:
            s.scores = IntArray<kPlayers, std::int16_t>(o, "scores", -32768, 32767);
            break;
        case KifuKind::SageStop:
        case KifuKind::Closed:
        case KifuKind::Resumed:
            break;
    }
    return s;
}

QJsonObject ParseLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // Invalid JSON and valid JSON that is not an object, such as an array or a number, are both
    // refused.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) throw Refused{Tr("Kifu", "JSON ではありません")};
    return doc.object();
}

}  // namespace

const char* ComLevelKey(ComLevel level) {
    // Normal, and any value not named below, is written as "normal".
    switch (level) {
        case ComLevel::Easy:
            return "easy";
        case ComLevel::Strong:
            return "strong";
        case ComLevel::Normal:
            break;
    }
    return "normal";
}

bool Kifu::Finished() const {
    // Only a record whose very last step is GameEnd counts as finished. An empty record does not.
    return !steps.empty() && steps.back().kind == KifuKind::GameEnd;
}

std::array<std::int16_t, kPlayers> Kifu::LastScores() const {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        // The newest MonthEnd or GameEnd wins. If there is neither, zeros are returned.
        if (it->kind == KifuKind::MonthEnd || it->kind == KifuKind::GameEnd) return it->scores;
    }
    return {};
}

std::array<ComLevel, kPlayers> Kifu::LastLevels() const {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (it->kind == KifuKind::Deal) return it->deal.levels;
    }
    return {ComLevel::Normal, ComLevel::Normal, ComLevel::Normal};
}

std::string KifuHeaderLine(const KifuHeader& h) {
    QJsonObject o;
    o.insert(QLatin1String("sumoraki"), QLatin1String("kifu"));
    o.insert(QLatin1String("version"), h.version);
    o.insert(QLatin1String("started"), QUtf8(h.started));
    QJsonArray names;
    for (const std::string& name : h.names) names.append(QUtf8(name));
    o.insert(QLatin1String("names"), names);
    o.insert(QLatin1String("prevBaRate"), h.prevBaRate);
    o.insert(QLatin1String("sortTefuda"), h.sortTefuda);
    return Line(o);
}

std::string KifuStepLine(const KifuStep& s) {
    QJsonObject o;
    o.insert(QLatin1String("e"), QLatin1String(kKindKeys[static_cast<std::size_t>(s.kind)]));
    switch (s.kind) {
        case KifuKind::Draw:
            o.insert(QLatin1String("s"), static_cast<int>(s.stream));
            o.insert(QLatin1String("v"), s.draw);
            break;
        case KifuKind::Fill: {
            o.insert(QLatin1String("s"), static_cast<int>(s.stream));
            o.insert(QLatin1String("n"), s.value);
            std::string digits;
            digits.reserve(s.fill.size());
            // Each value must be in 0..63 to index the alphabet, which is the same range the
            // reader accepts.
            for (int d : s.fill) digits.push_back(kDigits[d]);
            o.insert(QLatin1String("d"), QUtf8(digits));
            break;
        }
        case KifuKind::Deal: {
            const KifuDeal& d = s.deal;
            o.insert(QLatin1String("m"), d.month);
            o.insert(QLatin1String("oya"), d.oya);
            QJsonArray hands;
            for (const auto& hand : d.hands) hands.append(Cards(hand));
            o.insert(QLatin1String("hands"), hands);
            o.insert(QLatin1String("field"), Cards(d.field));
            o.insert(QLatin1String("pile"), Cards(d.pile));
            QJsonArray levels;
            for (int p = 1; p < kPlayers; ++p) levels.append(QLatin1String(ComLevelKey(d.levels[p])));
            o.insert(QLatin1String("levels"), levels);
            o.insert(QLatin1String("scores"), Scores(d.scores));
            break;
        }
        case KifuKind::OyaPick:
            o.insert(QLatin1String("v"), s.value);
            break;
        case KifuKind::Play:
        case KifuKind::Take:
            o.insert(QLatin1String("p"), s.seat);
            o.insert(QLatin1String("v"), s.value);
            o.insert(QLatin1String("c"), s.card);
            break;
        case KifuKind::Sage:
            o.insert(QLatin1String("p"), s.seat);
            // The reader takes true as 1 and false as 0, which is how this writes value back.
            o.insert(QLatin1String("v"), s.value != 0);
            break;
        case KifuKind::MonthEnd:
            o.insert(QLatin1String("m"), s.month);
            o.insert(QLatin1String("scores"), Scores(s.scores));
            break;
        case KifuKind::GameEnd:
            o.insert(QLatin1String("scores"), Scores(s.scores));
            break;
        case KifuKind::SageStop:
        case KifuKind::Closed:
        case KifuKind::Resumed:
            break;
    }
    return Line(o);
}

KifuReadResult KifuParse(const std::string& bytes) {
    KifuReadResult result;
    // The size is checked before any parsing. KifuReadFile reads one byte past this bound, so an
    // oversized file lands here.
    if (static_cast<std::int64_t>(bytes.size()) > kKifuMaxBytes) {
        result.error = Tr("Kifu", "大きすぎます");
        return result;
    }
    Kifu kifu;
    std::size_t at = 0;
    int lineNo = 0;
    try {
        while (at < bytes.size()) {
            const std::size_t end = bytes.find('\n', at);
            const bool complete = end != std::string::npos;
            const std::size_t stop = complete ? end : bytes.size();
            ++lineNo;
            // A line over the limit is refused even when it is the last one. This check sits
            // outside the inner try, so it is never dropped as a cut write.
            if (stop - at > static_cast<std::size_t>(kKifuMaxLine))
                throw Refused{Tr("Kifu", "行が長すぎます")};
            const QByteArray line(bytes.data() + at, static_cast<qsizetype>(stop - at));
            // The cursor moves past the newline before parsing, so a dropped last line still ends
            // the loop.
            at = complete ? end + 1 : bytes.size();
            try {
                if (lineNo == 1) {
                    kifu.header = HeaderOf(ParseLine(line));
                } else {
                    if (static_cast<int>(kifu.steps.size()) >= kKifuMaxSteps)
                        throw Refused{Tr("Kifu", "手順が多すぎます")};
                    kifu.steps.push_back(StepOf(ParseLine(line)));
                }
            } catch (const Refused&) {
                // Only the very end can be a write cut short by a kill.
                if (complete || lineNo == 1) throw;
                result.cutShort = true;
            }
        }
        // An empty input has no lines and is refused. A lone header with no steps is accepted.
        if (lineNo == 0) throw Refused{Tr("Kifu", "空です")};
    } catch (const Refused& refused) {
        result.error = lineNo > 0 ? Arg(Tr("Kifu", "%1行目：%2"), {std::to_string(lineNo), refused.why})
                                  : refused.why;
        // A refused file never reports cutShort, even if an earlier line was dropped.
        result.cutShort = false;
        return result;
    }
    result.kifu = std::move(kifu);
    return result;
}

}  // namespace hana
