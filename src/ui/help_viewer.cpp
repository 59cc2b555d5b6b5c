/*
 * Builds the help window: a topic list that a search box narrows, beside a browser pane that takes
 * its pages and card pictures from the help document and the card sheet through custom URL schemes
 * rather than from files. Open loads the document and hands the browser a pointer to it. The list,
 * the search box, the contents button and links all change topics through ShowTopic, which sets
 * the browser's source. The browser's sourceChanged signal stores the URL in shown_ and calls
 * PageChanged, which sets the title, selects the list row and highlights the search words.
 * InstallHelpViewer registers a help handler that makes one viewer when help is first asked for
 * and reuses it on later calls.
 */
#include "ui/help_viewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "store/data_folder.h"
#include "ui/card_sheet.h"
#include "ui/fonts.h"
#include "ui/help_call.h"
#include "ui/help_page_accessible.h"

namespace hana {

namespace {

// The two schemes that HelpBrowser::loadResource serves itself; ShowTopic builds help: URLs and
// CurrentTopicId recognises them.
const QString kHelpScheme = QStringLiteral("help");
const QString kFudaScheme = QStringLiteral("fuda");
// The bare window title; PageChanged adds the current topic's title after a separator.
QString Title() {
    return QCoreApplication::translate("HelpViewer", "すもらき ヘルプ");
}

// Every toolbar button shares the 10-point gothic font, and autoDefault is turned off.
QPushButton* MakeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFont(NominalFont(kGothic, 10, false));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    InstallHelpPageAccessible();
}

// help: URLs are looked up by topic id in the loaded document, and an unknown id returns an empty
// QVariant, so no page is shown. fuda: URLs are cut from the card sheet. Any other URL, and help:
// URLs while no document is set, go to QTextBrowser's own loading.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == kHelpScheme && document_ != nullptr) {
        const int index = document_->IndexOfId(name.path());
        if (index >= 0) return document_->PageHtml(index);
        return QVariant();
    }
    if (name.scheme() == kFudaScheme) {
        bool ok = false;
        const int code = name.path().toInt(&ok);
        // Only whole numbers from 0 through 47 give a picture; fuda:x or fuda:48 gives an empty
        // result.
        if (!ok || code < 0 || code > 47) return QVariant();
        if (name.query() == QLatin1String("small")) {
            // Drawn down from the large sheet, so that the smaller card stays sharp; the
            // large sheet carries a pixel ratio of 2, which would halve it once more.
            QImage card = CardSheet::Image(2)
                              .copy(CardSheet::FudaRect(code, 2))
                              .scaled(kFudaW * 3 / 4, kFudaH * 3 / 4, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
            card.setDevicePixelRatio(1.0);
            return card;
        }
        // The default size is cut from the scale-1 sheet at its own size, with no scaling.
        return CardSheet::Image(1).copy(CardSheet::FudaRect(code, 1));
    }
    return QTextBrowser::loadResource(type, name);
}

// Owned as a window, not as a child: the main window is disabled while the computer plays
// and the month is settled, and a child would be disabled with it.
HelpViewer::HelpViewer(QWidget* owner) : QWidget(nullptr, Qt::Window), owner_(owner) {
    setObjectName(QStringLiteral("HelpViewer"));
    // The help window does not count toward quitting, so closing the game's windows ends the
    // program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (owner != nullptr) {
        // The viewer has no parent, so it deletes itself when the owner is destroyed. The slot
        // runs in the viewer's context, so the connection goes away if the viewer is deleted
        // first.
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    }
    setWindowTitle(Title());
    setFont(NominalFont(kGothic, 10, false));

    auto* contents = MakeButton(QCoreApplication::translate("HelpViewer", "目次"), this);
    contents->setObjectName(QStringLiteral("ContentsButton"));
    back_ = MakeButton(QCoreApplication::translate("HelpViewer", "◀ 戻る"), this);
    back_->setObjectName(QStringLiteral("BackButton"));
    forward_ = MakeButton(QCoreApplication::translate("HelpViewer", "進む ▶"), this);
    forward_->setObjectName(QStringLiteral("ForwardButton"));
    // Both start disabled; backwardAvailable and forwardAvailable switch them on as the browser's
    // history grows.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(QCoreApplication::translate("HelpViewer", "検索"), side);
    search_ = new QLineEdit(side);
    search_->setObjectName(QStringLiteral("SearchBox"));
    search_->setPlaceholderText(
        QCoreApplication::translate("HelpViewer", "探したい言葉（例：四光）"));
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    hits_ = new QLabel(side);
    hits_->setObjectName(QStringLiteral("SearchHits"));
    list_ = new QListWidget(side);
    list_->setObjectName(QStringLiteral("TopicList"));
    list_->setSpacing(2);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(hits_);
    sideLayout->addWidget(list_, 1);

    page_ = new HelpBrowser(this);
    page_->setObjectName(QStringLiteral("Page"));
    // The browser follows no links itself; anchorClicked goes to FollowLink, which turns a link
    // into a topic index.
    page_->setOpenLinks(false);
    page_->setFont(NominalFont(kGothic, 11, false));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(side);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    // Starts with a 210-pixel list and a 690-pixel page. Neither pane can be collapsed, so the
    // list cannot be dragged out of sight.
    splitter->setSizes({210, 690});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(920, 640);

    // Escape closes the help, as it closes the game's other windows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(contents, &QPushButton::clicked, this, [this] {
        if (document_) ShowTopic(document_->IndexOfContext(kHelpContents));
    });
    connect(back_, &QPushButton::clicked, page_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, page_, &QTextBrowser::forward);
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(page_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    // shown_ is taken from the signal's own URL before PageChanged reads it.
    connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        shown_ = url;
        PageChanged();
    });
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::Filter);
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        // Enter in the search box opens the first row of the list as it stands: the first search
        // hit, or the first topic when the search is blank.
        if (list_->count() > 0) ShowTopic(list_->item(0)->data(Qt::UserRole).toInt());
    });
    // Both a click and activation (Enter or a double-click in the list) open the topic stored in
    // the item's data.
    const auto open = [this](QListWidgetItem* item) {
        ShowTopic(item->data(Qt::UserRole).toInt());
    };
    connect(list_, &QListWidget::itemClicked, this, open);
    connect(list_, &QListWidget::itemActivated, this, open);
}

bool HelpViewer::Open(const QString& path, int context) {
    // The file is read again when no document is loaded, when the path differs or when the window
    // is hidden, so a help that was closed and opened again reads a fresh copy.
    if (!document_ || path != path_ || !isVisible()) {
        std::optional<HelpDocument> loaded = HelpDocument::Load(path);
        if (!loaded) {
            // The warning is parented to the active modal window when there is one, otherwise to
            // the owner.
            QWidget* modal = QApplication::activeModalWidget();
            QMessageBox box(
                QMessageBox::Warning, QCoreApplication::translate("HelpViewer", "エラー"),
                QCoreApplication::translate("HelpViewer", "ヘルプファイルが見つかりません。\n%1")
                    .arg(QDir::toNativeSeparators(path)),
                QMessageBox::Ok, modal != nullptr ? modal : owner_.data());
            box.exec();
            return false;
        }
        document_ = std::move(loaded);
        path_ = path;
        // The browser holds a raw pointer into document_, so it gets the new document after each
        // load. The history and source are cleared because their help: URLs referred to the old
        // document.
        page_->SetDocument(&*document_);
        page_->clearHistory();
        page_->setSource(QUrl());
        shown_ = QUrl();
        Filter();
    }
    int index = document_->IndexOfContext(context);
    // A context with no topic falls back to the contents page.
    if (index < 0) index = document_->IndexOfContext(kHelpContents);
    // Asking for the contents clears the search, so the whole list is shown.
    if (context == kHelpContents) search_->clear();

    // Placement happens only on the first open: 40,40 from the owner's frame, then pulled back
    // inside the primary screen. Example: owner at x 1500 and a 920-wide window on a screen 1920
    // wide give a right edge of 2459, which is moved to 1919, so the left edge becomes 1000. The
    // final top-left clamp keeps the title bar on screen even when the window is larger than the
    // screen.
    if (!placed_ && owner_ != nullptr) {
        placed_ = true;
        QRect area(owner_->window()->frameGeometry().topLeft() + QPoint(40, 40), size());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect screenArea = screen->availableGeometry();
            area.moveRight(std::min(area.right(), screenArea.right()));
            area.moveBottom(std::min(area.bottom(), screenArea.bottom()));
            area.moveTopLeft(QPoint(std::max(area.left(), screenArea.left()),
                                    std::max(area.top(), screenArea.top())));
        }
        move(area.topLeft());
    }
    // The transient parent is set before the window is shown, and set again after showNormal has
    // shown or restored it.
    KeepReachable();
    showNormal();
    KeepReachable();
    raise();
    activateWindow();
    // The topic is shown after the window is visible. ShowTopic for the page already shown only
    // refreshes the list selection and the highlights.
    ShowTopic(index);
    if (context == kHelpContents) search_->setFocus();
    return true;
}

QString HelpViewer::CurrentTopicId() const {
    // Empty when nothing is shown yet or when the shown URL is not a help: URL.
    return shown_.scheme() == kHelpScheme ? shown_.path() : QString();
}

void HelpViewer::ShowTopic(int index, const QString& anchor) {
    // A negative index, which is what Open and FollowLink test for when an entry is unknown, is
    // ignored, and so is an index past the end.
    if (!document_ || index < 0 || index >= static_cast<int>(document_->Topics().size())) return;
    QUrl url;
    url.setScheme(kHelpScheme);
    url.setPath(document_->Topics()[index].id);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    if (url == shown_) {
        PageChanged();  // the same page again: only the marks and the list follow
        return;
    }
    // shown_ is not set here; it is set from sourceChanged once the page loads.
    page_->setSource(url, QTextDocument::HtmlResource);
}

void HelpViewer::FollowLink(const QUrl& url) {
    if (!document_) return;
    // A fragment takes the place of the path, so both help:a#b and #b look up b. A link with no
    // scheme or with help: uses its path. Any other scheme without a fragment gives an empty id.
    const QString id = !url.fragment().isEmpty()                               ? url.fragment()
                       : url.scheme() == kHelpScheme || url.scheme().isEmpty() ? url.path()
                                                                               : QString();
    const int index = document_->IndexOfId(id);
    if (index < 0) return;
    // When the id that IndexOfId matched is not the topic's own id, it is passed on as the anchor
    // to scroll to. A topic's own id opens the page at its top.
    ShowTopic(index, document_->Topics()[index].id == id ? QString() : id);
}

void HelpViewer::Filter() {
    if (!document_) return;
    const QString query = search_->text();
    std::vector<int> shown;
    // A query with no search words lists every topic in document order under the contents heading.
    // Otherwise the list shows only Search's results, with a count or a not-found message.
    if (HelpDocument::SearchWords(query).isEmpty()) {
        for (int i = 0; i < static_cast<int>(document_->Topics().size()); ++i) shown.push_back(i);
        hits_->setText(QCoreApplication::translate("HelpViewer", "目次"));
    } else {
        shown = document_->Search(query);
        hits_->setText(shown.empty()
                           ? QCoreApplication::translate("HelpViewer", "見つかりませんでした。")
                           : QCoreApplication::translate("HelpViewer", "%1 項目が見つかりました。")
                                 .arg(shown.size()));
    }
    list_->clear();
    for (int index : shown) {
        auto* item = new QListWidgetItem(document_->Topics()[index].title, list_);
        // The item keeps the topic index, which ShowTopic and PageChanged read back.
        item->setData(Qt::UserRole, index);
    }
    // Rebuilding the list drops its selection, and the words may have changed, so the row and the
    // highlights are redone.
    PageChanged();
}

void HelpViewer::PageChanged() {
    if (!document_) return;
    // Read from the signal: while it is delivered the browser may not report the new source.
    const QString id = shown_.scheme() == kHelpScheme ? shown_.path() : QString();
    const int index = document_->IndexOfId(id);
    setWindowTitle(index >= 0 ? Title() + QCoreApplication::translate("HelpViewer", " － ") +
                                    document_->Topics()[index].title
                              : Title());
    // Cleared first, so a non-help page, an unknown id or a topic that the search has filtered out
    // leaves no row selected.
    list_->setCurrentItem(nullptr);
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(Qt::UserRole).toInt() == index) {
            list_->setCurrentRow(row);
            break;
        }
    }
    HighlightWords();
}

// The search text is split on whitespace, and each word is found as a plain substring.
// QTextDocument::find matches without regard to case by default.
void HelpViewer::HighlightWords() {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<QTextEdit::ExtraSelection> marks;
    QTextDocument* doc = page_->document();
    for (const QString& word : search_->text().split(blanks, Qt::SkipEmptyParts)) {
        // Each search starts where the previous hit ended, so the hits for one word never overlap:
        // "aa" in "aaaa" gives two marks, not three.
        for (QTextCursor found = doc->find(word); !found.isNull(); found = doc->find(word, found)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = found;
            mark.format.setBackground(QColor(255, 224, 96));
            marks.append(mark);
        }
    }
    page_->setExtraSelections(marks);
    // The page scrolls to the first mark only when the URL has no fragment, so a link to an anchor
    // keeps its place on the page.
    if (!marks.isEmpty() && shown_.fragment().isEmpty()) {
        QTextCursor first = marks.first().cursor;
        first.clearSelection();
        page_->setTextCursor(first);
        page_->ensureCursorVisible();
    }
}

// The help stays above its owner. A modal window (the teyaku table, the month result)
// blocks every window but its own: opened from one, the help becomes that window's
// transient so that it can still be read.
void HelpViewer::KeepReachable() {
    // create() makes the native window before the first show, so windowHandle() has a window to
    // give a parent to.
    create();
    QWindow* handle = windowHandle();
    if (handle == nullptr) return;
    QWidget* modal = QApplication::activeModalWidget();
    // The help itself as the active modal widget does not count. With no modal window, the owner's
    // top-level window becomes the parent.
    QWidget* anchor = modal != nullptr && modal != this ? modal : owner_.data();
    handle->setTransientParent(anchor != nullptr ? anchor->window()->windowHandle() : nullptr);
}

QString HelpFilePath() {
    // Beside the program in a build or an unpacked copy; in the data folder when installed.
    // Each language has a document of its own, named by the translation.
    const QString name = QCoreApplication::translate("HelpViewer", "すもらき.hlp");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    return QDir(QString::fromStdString(InstalledDataFolder(programFolder.toStdString())))
        .filePath(name);
}

// The handler holds the owner through a guard and shares one guarded viewer pointer among all
// copies of itself. Help asked for after the owner is gone does nothing. A viewer that is deleted
// while the owner lives is made again on the next call.
void InstallHelpViewer(QWidget* owner, const QString& path) {
    QPointer<QWidget> guard(owner);
    auto viewer = std::make_shared<QPointer<HelpViewer>>();
    SetHelpHandler([guard, viewer, path](int context) {
        if (guard.isNull()) return;
        if (viewer->isNull()) *viewer = new HelpViewer(guard);  // dies with its owner
        (*viewer)->Open(path, context);
    });
}

}  // namespace hana
