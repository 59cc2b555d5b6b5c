#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hana {

// One topic of the help: a <section> of the help file.
struct HelpTopic {
    QString id;        // name for links: href="#id"
    int context = -1;  // number by which the program opens it, -1 when none
    QString title;     // name in the contents list
    QString html;      // the section's inner HTML
    QString text;      // plain text, normalised for searching
};

// The help file: an HTML page whose <section id=".." data-context=".." title="..">
// elements are the topics, the first being the contents page.
class HelpDocument {
  public:
    // Empty when the file cannot be read or holds no topic.
    static std::optional<HelpDocument> Load(const QString& path);
    static std::optional<HelpDocument> Parse(const QString& html);

    const std::vector<HelpTopic>& Topics() const { return topics_; }
    // The topic with that context number; 0 always finds the contents page.
    int IndexOfContext(int context) const;
    // The topic named id, or the topic that holds an anchor of that name; -1 when none.
    int IndexOfId(const QString& id) const;
    // A whole page for one topic, with the file's style sheet.
    QString PageHtml(int index) const;
    // Topics whose title or text holds every word of the query, in document order.
    std::vector<int> Search(const QString& query) const;
    // The query split into words, full-width and half-width forms and case folded alike.
    static QStringList SearchWords(const QString& query);

  private:
    QString style_;
    std::vector<HelpTopic> topics_;
};

}  // namespace hana
