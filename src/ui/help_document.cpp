/*
 * Reads the help HTML page into topics with regular expressions. Comments are removed first, the
 * first style block is kept for every page, and each section becomes a topic whose attributes give
 * its id, title and context number. Each topic also keeps folded plain text, so Search matches
 * query words folded the same way by substring. Lookups return indexes into the topic list, which
 * PageHtml wraps into a whole page.
 */
#include "ui/help_document.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace hana {

namespace {

// Dot matches newlines so a section or style may span lines; tag names match in any case.
constexpr auto kDotAll =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

// Full-width letters and digits match their half-width forms, and case does not count.
QString Fold(const QString& text) {
    // NFKC turns full-width letters and digits into half-width ones before case folding.
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

}  // namespace

std::optional<HelpDocument> HelpDocument::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return Parse(QString::fromUtf8(file.readAll()));
}

std::optional<HelpDocument> HelpDocument::Parse(const QString& html) {
    static const QRegularExpression styleRe(QStringLiteral("<style[^>]*>(.*?)</style>"), kDotAll);
    static const QRegularExpression sectionRe(QStringLiteral("<section\\b([^>]*)>(.*?)</section>"),
                                              kDotAll);
    static const QRegularExpression attrRe(QStringLiteral("([\\w-]+)\\s*=\\s*\"([^\"]*)\""));

    static const QRegularExpression commentRe(QStringLiteral("<!--.*?-->"), kDotAll);

    // Stripped first so that a commented-out section or style is never read.
    const QString page = QString(html).remove(commentRe);
    HelpDocument doc;
    if (const auto style = styleRe.match(page); style.hasMatch()) doc.style_ = style.captured(1);
    for (auto it = sectionRe.globalMatch(page); it.hasNext();) {
        const auto section = it.next();
        HelpTopic topic;
        // Only double-quoted attributes are read; a repeated attribute overwrites the earlier one,
        // and a non-numeric data-context leaves the context at -1.
        for (auto a = attrRe.globalMatch(section.captured(1)); a.hasNext();) {
            const auto attr = a.next();
            const QString name = attr.captured(1).toLower();
            if (name == QLatin1String("id")) topic.id = attr.captured(2);
            if (name == QLatin1String("title")) topic.title = attr.captured(2);
            if (name == QLatin1String("data-context")) {
                bool ok = false;
                const int context = attr.captured(2).toInt(&ok);
                if (ok) topic.context = context;
            }
        }
        // A section without an id is named by its position: the third section becomes "topic2".
        if (topic.id.isEmpty()) topic.id = QStringLiteral("topic%1").arg(doc.topics_.size());
        topic.html = section.captured(2);
        // The title is searched with the body; the newline keeps the title's last word from
        // running into the text's first.
        topic.text = Fold(topic.title + QLatin1Char('\n') +
                          QTextDocumentFragment::fromHtml(topic.html).toPlainText());
        doc.topics_.push_back(std::move(topic));
    }
    // A page with no section fails just as an unreadable file does.
    if (doc.topics_.empty()) return std::nullopt;
    return doc;
}

int HelpDocument::IndexOfContext(int context) const {
    for (int i = 0; i < static_cast<int>(topics_.size()); ++i) {
        // Where topics share a context number, the first one wins.
        if (topics_[i].context == context) return i;
    }
    // With no topic claiming 0, the first topic, the contents page, answers it.
    return context == 0 ? 0 : -1;
}

int HelpDocument::IndexOfId(const QString& id) const {
    if (id.isEmpty()) return -1;
    for (int i = 0; i < static_cast<int>(topics_.size()); ++i) {
        if (topics_[i].id == id) return i;
    }
    // Second pass: a topic whose HTML holds an id or name attribute equal to id; escaping makes
    // punctuation in id match literally.
    const QRegularExpression anchor(
        QStringLiteral("\\b(id|name)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(id)));
    for (int i = 0; i < static_cast<int>(topics_.size()); ++i) {
        if (anchor.match(topics_[i].html).hasMatch()) return i;
    }
    return -1;
}

QString HelpDocument::PageHtml(int index) const {
    // at() throws when index is outside the topic list.
    return QStringLiteral(
               "<html><head><meta charset=\"utf-8\"><style>%1</style></head><body>%2"
               "</body></html>")
        .arg(style_, topics_.at(index).html);
}

QStringList HelpDocument::SearchWords(const QString& query) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return Fold(query).split(blanks, Qt::SkipEmptyParts);
}

std::vector<int> HelpDocument::Search(const QString& query) const {
    const QStringList words = SearchWords(query);
    std::vector<int> found;
    // An empty or blank query finds nothing rather than every topic.
    if (words.isEmpty()) return found;
    for (int i = 0; i < static_cast<int>(topics_.size()); ++i) {
        bool all = true;
        for (const QString& word : words) all = all && topics_[i].text.contains(word);
        if (all) found.push_back(i);
    }
    return found;
}

}  // namespace hana
