#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <optional>

#include "ui/help_document.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hana {

// The page pane: topics come from the help document as help:<id>, card pictures from
// the card sheet as fuda:<code>, or fuda:<code>?small at three quarters of the size.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void SetDocument(const HelpDocument* document) { document_ = document; }
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    const HelpDocument* document_ = nullptr;
};

// The help window: a contents list that a search box narrows, and the topic beside it.
// It belongs to the main window (above it, and gone with it) and stays open beside the
// game; it is not modal.
class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* owner);

    QWidget* Owner() const { return owner_; }

    // Shows the topic with that context number (0: the contents page) from the help file.
    // A file that cannot be read gives a message and returns false.
    bool Open(const QString& path, int context);

    QString CurrentTopicId() const;
    QLineEdit* SearchBox() const { return search_; }
    QListWidget* TopicList() const { return list_; }
    HelpBrowser* Page() const { return page_; }

  private:
    void ShowTopic(int index, const QString& anchor = QString());
    void FollowLink(const QUrl& url);
    void Filter();
    void PageChanged();
    void HighlightWords();
    void KeepReachable();

    QPointer<QWidget> owner_;
    std::optional<HelpDocument> document_;
    QString path_;
    QUrl shown_;
    QLineEdit* search_ = nullptr;
    QLabel* hits_ = nullptr;
    QListWidget* list_ = nullptr;
    HelpBrowser* page_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    bool placed_ = false;
};

// The help file in the program's directory.
QString HelpFilePath();

// Gives help calls a viewer owned by `owner`, made when help is first asked for, that
// reads the help file at `path`.
void InstallHelpViewer(QWidget* owner, const QString& path = HelpFilePath());

}  // namespace hana
