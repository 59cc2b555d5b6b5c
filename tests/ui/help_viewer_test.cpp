/*
 * Tests the help viewer and the two help documents. HelpCall turns a context number into a topic
 * shown in one non-modal window per owner. The page reads to assistive tools as plain text, and
 * Escape hides the window. The yaku values, card names, pictures and links in the documents must
 * agree with the game's own tables and card sheet. Search narrows the topic list, and the back and
 * forward buttons walk the visited topics. A missing file gives a message box, and the viewer
 * works from inside a modal dialog and is deleted with its owner. cleanup clears the help handler
 * and restores Japanese after every test, so each test starts from the same language.
 */
#include "ui/help_viewer.h"

#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "core/cards.h"
#include "lang/tr.h"
#include "modal.h"
#include "teyaku/teyaku_values.h"
#include "ui/card_sheet.h"
#include "ui/fonts.h"
#include "ui/help_call.h"
#include "ui/help_document.h"
#include "ui/language_install.h"
#include "ui/names.h"

using namespace hana;

namespace {

// The document paths arrive as build-time macros holding UTF-8 text.
const QString kHelpFile = QString::fromUtf8(HANA_HELP_FILE);
const QString kHelpFileEnglish = QString::fromUtf8(HANA_HELP_FILE_EN);

// The two documents: the Japanese, and the English read with the English tables.
void LanguageColumn() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Japanese") << false;
    QTest::newRow("English") << true;
}

// Installs the language's tables in the running application and returns the matching document's
// path, or an empty string when the install fails, which then makes HelpDocument::Load fail.
QString DocumentFor(bool english) {
    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!InstallLanguage(*app, english ? Language::English : Language::Japanese)) return {};
    return english ? kHelpFileEnglish : kHelpFile;
}

// A yaku name, used as the translation key, with the value in kan that its row must state.
struct Yaku {
    const char* name;
    int kan;
};

// Values of the yaku as the rules pay them, in kan per paying player; the teyaku come
// from the teyaku rules themselves.
constexpr Yaku kDekiyaku[] = {
    {"五光", 12}, {"四光", 10}, {"七短", 10}, {"青短", 7}, {"赤短", 7},
};
constexpr Yaku kSpecial[] = {
    {"素十六", 12}, {"総八", 10}, {"二八", 10}, {"飛込み", 1}, {"抜け役", 1},
};

// Collects the top-level HelpViewer windows whose owner is `owner`, so a test can check that a
// second call reuses the window instead of opening another.
QList<HelpViewer*> ViewersOf(const QWidget& owner) {
    QList<HelpViewer*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<HelpViewer*>(window);
        if (viewer != nullptr && viewer->Owner() == &owner) found << viewer;
    }
    return found;
}

// The owner's first viewer, or null when none exists, as after a missing file.
HelpViewer* ViewerOf(const QWidget& owner) {
    const QList<HelpViewer*> found = ViewersOf(owner);
    return found.isEmpty() ? nullptr : found.front();
}

// The topic list's titles in display order, as the current search has filtered them.
QStringList ListedTitles(const HelpViewer& viewer) {
    QStringList titles;
    for (int row = 0; row < viewer.TopicList()->count(); ++row) {
        titles << viewer.TopicList()->item(row)->text();
    }
    return titles;
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }
    // Runs after each test function, so a handler or language set by one test does not leak into
    // the next.
    void cleanup() {
        SetHelpHandler(nullptr);
        InstallLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                        Language::Japanese);
    }

    void contextNumbersOpenTheirTopics_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("12 teyaku") << kHelpTeyaku << "teyaku"
                                   << "手役一覧";
        QTest::newRow("13 dekiyaku") << kHelpDekiyaku << "dekiyaku"
                                     << "出来役一覧";
        QTest::newRow("24 month result") << kHelpMonthResult << "result"
                                         << "月の結果の見方";
        QTest::newRow("0 contents") << kHelpContents << "contents"
                                    << "目次";
        // 99 names no topic, so the viewer falls back to the contents.
        QTest::newRow("unknown number falls back to the contents") << 99 << "contents"
                                                                   << "目次";
    }

    void contextNumbersOpenTheirTopics() {
        QFETCH(int, context);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QWidget owner;
        InstallHelpViewer(&owner, kHelpFile);
        HelpCall(context);
        HelpViewer* viewer = ViewerOf(owner);
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        // The viewer must be its own top-level window, not a child embedded in the owner.
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->windowModality(), Qt::NonModal);
        QCOMPARE(viewer->CurrentTopicId(), id);
        QVERIFY2(viewer->windowTitle().endsWith(title), qPrintable(viewer->windowTitle()));
        QCOMPARE(viewer->TopicList()->currentItem()->text(), title);

        // A second call reuses the one window.
        HelpCall(kHelpDekiyaku);
        QCOMPARE(ViewersOf(owner).size(), 1);
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("dekiyaku"));
    }

    // A screen reader reads the page as text: no table or picture marks of the rich text
    // inside it, one character for one so that offsets still point at the same place.
    void pageReadsAsPlainText() {
        QWidget owner;
        InstallHelpViewer(&owner, kHelpFile);
        HelpCall(kHelpDekiyaku);  // a topic with tables and card pictures
        HelpBrowser* page = ViewerOf(owner)->Page();
        // In Qt's rich text, 0xFDD0 and 0xFDD1 mark the start and end of a frame such as a table,
        // 0xFFFC stands for an image and 0x2029 separates paragraphs. The raw document must hold
        // such marks, so that their absence from the accessible text below proves they were
        // filtered out.
        QVERIFY(page->document()->toRawText().contains(QChar(0xFDD0)));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page);
        QAccessibleTextInterface* text = a->textInterface();
        QVERIFY(text != nullptr);
        const int count = text->characterCount();
        const QString read = text->text(0, count);
        // One character read for each character counted, so that offsets given by a screen reader
        // line up with the text.
        QCOMPARE(read.size(), count);
        for (QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(0xFFFC), QChar(0x2029)})
            QVERIFY2(!read.contains(mark), qPrintable(QString::number(mark.unicode(), 16)));
        QVERIFY(read.contains(QStringLiteral("五光")));
        // text(5, 9) covers characters 5 to 8, the same as mid(5, 4), so start and end offsets in
        // the middle of the page agree with the full read.
        QCOMPARE(text->text(5, 9), read.mid(5, 4));
        QVERIFY(a->state().readOnly);
    }

    // Escape closes the help, wherever the focus is in it.
    void escapeCloses() {
        QWidget owner;
        InstallHelpViewer(&owner, kHelpFile);
        HelpCall(kHelpContents);
        HelpViewer* viewer = ViewerOf(owner);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTRY_VERIFY(viewer->SearchBox()->hasFocus());
        QTest::keyClick(viewer->SearchBox(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        HelpCall(kHelpTeyaku);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer->TopicList(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // Every yaku stands in its topic with the value the rules pay, by the name the
    // language's table gives it.
    void topicsStateTheValues_data() { LanguageColumn(); }
    void topicsStateTheValues() {
        QFETCH(bool, english);
        const auto document = HelpDocument::Load(DocumentFor(english));
        QVERIFY(document.has_value());
        // Finds the topic by its context number, then for each yaku expects a row: the translated
        // name, an optional <br> line without tags, and a value cell. For example, 青短 at 7 in
        // Japanese needs ">青短</td><td class="value">7貫</td>".
        const auto check = [&](int context, const auto& table) {
            const int index = document->IndexOfContext(context);
            QVERIFY(index >= 0);
            const QString html = document->Topics()[index].html;
            for (const Yaku& yaku : table) {
                const QString name = QCoreApplication::translate("Yaku", yaku.name);
                const QString value =
                    QString::fromStdString(Arg(Tr("Score", "%1貫"), {std::to_string(yaku.kan)}));
                const QRegularExpression row(
                    QStringLiteral(">%1(<br>[^<]*)?</td><td class=\"value\">%2</td>")
                        .arg(QRegularExpression::escape(name), value));
                QVERIFY2(row.match(html).hasMatch(), yaku.name);
            }
        };
        // The strings live in names, sized before the loop and never reassigned afterwards, so the
        // c_str pointers stored in teyaku stay valid while check runs.
        std::vector<std::string> names(14);
        std::vector<Yaku> teyaku;
        for (int i = 0; i < 14; ++i) {
            names[i] = TeyakuNameReturn(i);
            // The rule value divided by 12 is the kan its row must state; a value of 24 would need
            // "2貫".
            teyaku.push_back({names[i].c_str(), TeyakuValue(i) / 12});
        }
        check(kHelpTeyaku, teyaku);
        check(kHelpDekiyaku, kDekiyaku);
        // The special yaku have no context constant here, so the context number is taken from the
        // topic with the id "points".
        check(document->Topics()[document->IndexOfId(QStringLiteral("points"))].context, kSpecial);
    }

    // The card table names every card as the table and a screen reader name it.
    void cardNamesAreTheTablesNames_data() { LanguageColumn(); }
    void cardNamesAreTheTablesNames() {
        QFETCH(bool, english);
        const auto document = HelpDocument::Load(DocumentFor(english));
        QVERIFY(document.has_value());
        const QString html = document->Topics()[document->IndexOfId(QStringLiteral("cards"))].html;
        // Each card picture "fuda:N" is followed by its caption span; the pattern captures the
        // code and the caption.
        const QRegularExpression named(
            QStringLiteral("fuda:(\\d+)\"><br><span class=\"fudaname\">([^<]*)</span>"));
        // at() throws on a code outside 0 to kDeckSize-1 instead of writing past the vector.
        std::vector<bool> seen(kDeckSize, false);
        for (auto it = named.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            const int code = match.captured(1).toInt();
            QCOMPARE(match.captured(2), CardName(code));
            seen.at(code) = true;
        }
        // Every card of the deck must be captioned at least once.
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
        QVERIFY(document->IndexOfId(QStringLiteral("keys")) >= 0);
    }

    // The English document has every topic of the Japanese one under the same id and
    // context number, and the help opens the document of the language in force.
    void bothDocumentsHaveTheSameTopics() {
        const auto japanese = HelpDocument::Load(kHelpFile);
        const auto english = HelpDocument::Load(kHelpFileEnglish);
        QVERIFY(japanese.has_value() && english.has_value());
        QCOMPARE(english->Topics().size(), japanese->Topics().size());
        for (std::size_t i = 0; i < japanese->Topics().size(); ++i) {
            QCOMPARE(english->Topics()[i].id, japanese->Topics()[i].id);
            QCOMPARE(english->Topics()[i].context, japanese->Topics()[i].context);
        }
        // With Japanese in force, as cleanup leaves it, the path names the Japanese document.
        QVERIFY(HelpFilePath().endsWith(QStringLiteral("/すもらき.hlp")));
        // Called only to install English; the returned path is not needed.
        DocumentFor(true);
        QVERIFY(HelpFilePath().endsWith(QStringLiteral("/sumoraki_en.hlp")));
        // A word of the English text finds its topics.
        QVERIFY(!english->Search(QStringLiteral("Akatan")).empty());
    }

    // Every picture in the document is a card of the sheet, drawn as the sheet has it.
    void cardPicturesComeFromTheSheet() {
        QFile file(kHelpFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]*)\""));
        int pictures = 0;
        HelpBrowser browser;
        // Every src in the file must load as a non-null image through the browser's own resource
        // loader.
        for (auto it = image.globalMatch(html); it.hasNext(); ++pictures) {
            const QUrl url(it.next().captured(1));
            const QImage picture =
                browser.loadResource(QTextDocument::ImageResource, url).value<QImage>();
            QVERIFY2(!picture.isNull(), qPrintable(url.toString()));
        }
        QVERIFY(pictures > 0);
        const QImage phoenix =
            browser.loadResource(QTextDocument::ImageResource, QUrl("fuda:44")).value<QImage>();
        // "fuda:44" must match the sheet's region for card 44 at scale 1, pixel for pixel.
        QCOMPARE(phoenix, CardSheet::Image(1).copy(CardSheet::FudaRect(44, 1)));
        const QImage small =
            browser.loadResource(QTextDocument::ImageResource, QUrl("fuda:44?small"))
                .value<QImage>();
        // The "?small" query gives a 45 by 60 picture at a pixel ratio of 1.
        QCOMPARE(small.size(), QSize(45, 60));
        QCOMPARE(small.devicePixelRatio(), 1.0);
        // Codes outside the card range give an empty resource rather than an image.
        QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl("fuda:48")).isNull());
        QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl("fuda:-1")).isNull());
    }

    void searchNarrowsTheContents() {
        QWidget owner;
        InstallHelpViewer(&owner, kHelpFile);
        HelpCall(kHelpContents);
        HelpViewer* viewer = ViewerOf(owner);
        // The full count with an empty search, used later to check both the narrowing and the
        // reset.
        const int all = viewer->TopicList()->count();
        QVERIFY(all >= 10);
        QCOMPARE(ListedTitles(*viewer).first(), QStringLiteral("目次"));

        viewer->SearchBox()->setText(QStringLiteral("四光"));
        const QStringList found = ListedTitles(*viewer);
        QVERIFY(found.contains(QStringLiteral("出来役一覧")));
        QVERIFY(!found.contains(QStringLiteral("設定・表示速度・言語")));
        QVERIFY(found.size() < all);

        // Enter opens the first hit, with the words marked on the page.
        QTest::keyClick(viewer->SearchBox(), Qt::Key_Return);
        // The expected first hit comes from the document's own Search, so the check does not
        // depend on how the topics are ordered.
        QCOMPARE(
            viewer->CurrentTopicId(),
            HelpDocument::Load(kHelpFile)
                ->Topics()[HelpDocument::Load(kHelpFile)->Search(QStringLiteral("四光")).front()]
                .id);
        QVERIFY(!viewer->Page()->extraSelections().isEmpty());

        // Several words must all be present; full-width digits find half-width ones.
        viewer->SearchBox()->setText(QStringLiteral("二八　１０貫"));
        QCOMPARE(ListedTitles(*viewer), QStringList{QStringLiteral("取札の点数と特殊な出来役")});
        viewer->SearchBox()->setText(QStringLiteral("ありえない言葉"));
        QCOMPARE(viewer->TopicList()->count(), 0);
        // An empty result is also stated in the SearchHits label.
        QCOMPARE(viewer->findChild<QLabel*>("SearchHits")->text(),
                 QStringLiteral("見つかりませんでした。"));

        // The contents request starts afresh with every topic listed.
        HelpCall(kHelpContents);
        QVERIFY(viewer->SearchBox()->text().isEmpty());
        QCOMPARE(viewer->TopicList()->count(), all);
    }

    void linksAndHistory() {
        QWidget owner;
        InstallHelpViewer(&owner, kHelpFile);
        HelpCall(kHelpContents);
        HelpViewer* viewer = ViewerOf(owner);
        // Emitting anchorClicked directly does what a click on an in-page link does.
        emit viewer->Page()->anchorClicked(QUrl(QStringLiteral("#sage")));
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("sage"));
        emit viewer->Page()->anchorClicked(QUrl(QStringLiteral("#points")));
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("points"));

        auto* back = viewer->findChild<QPushButton*>("BackButton");
        // Back is enabled once two topics have been visited after the contents.
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("sage"));
        QTest::mouseClick(viewer->findChild<QPushButton*>("ForwardButton"), Qt::LeftButton);
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("points"));
        QTest::mouseClick(viewer->findChild<QPushButton*>("ContentsButton"), Qt::LeftButton);
        QCOMPARE(viewer->CurrentTopicId(), QStringLiteral("contents"));

        // Every link of the document leads somewhere.
        const auto document = HelpDocument::Load(kHelpFile);
        // Every href="#id" in every topic must name an existing topic id.
        const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        for (const HelpTopic& topic : document->Topics()) {
            for (auto it = link.globalMatch(topic.html); it.hasNext();) {
                const QString id = it.next().captured(1);
                QVERIFY2(document->IndexOfId(id) >= 0, qPrintable(id));
            }
        }
    }

    void missingFileGivesAMessage() {
        QWidget owner;
        // A path that does not exist: the viewer is installed, but loading fails at the first
        // call.
        InstallHelpViewer(&owner, QStringLiteral("/nonexistent/すもらき.hlp"));
        QString title, text;
        // The callback answers the message box that the failed load raises.
        test::AnswerModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        HelpCall(kHelpTeyaku);
        QCOMPARE(title, QStringLiteral("エラー"));
        QVERIFY(text.startsWith(QStringLiteral("ヘルプファイルが見つかりません。")));
        // Either no viewer was made, or the one made stays hidden.
        QVERIFY(ViewerOf(owner) == nullptr || !ViewerOf(owner)->isVisible());
    }

    // Opened from a modal window (the month result) while the table is disabled, the help
    // still takes clicks; it goes when its owner goes.
    void readableFromAModalWindow() {
        auto owner = std::make_unique<QWidget>();
        owner->show();
        // The disabled owner stands in for the table while a modal window blocks it.
        owner->setEnabled(false);
        InstallHelpViewer(owner.get(), kHelpFile);
        QDialog result(nullptr);
        QString reached;
        // The timer fires inside result.exec(), so the help is called while the dialog is modal.
        QTimer::singleShot(0, &result, [&] {
            HelpCall(kHelpMonthResult);
            HelpViewer* viewer = ViewerOf(*owner);
            QVERIFY(viewer->isEnabled());
            auto* contents = viewer->findChild<QPushButton*>("ContentsButton");
            // The click goes through the window handle at the button's centre, so it must pass
            // modal blocking as a real click would, rather than calling the button directly.
            QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                              contents->mapTo(viewer, contents->rect().center()));
            reached = viewer->CurrentTopicId();
            result.accept();
        });
        result.exec();
        QCOMPARE(reached, QStringLiteral("contents"));

        QPointer<HelpViewer> viewer = ViewerOf(*owner);
        // Destroying the owner must also delete its viewer, which the QPointer then reports as
        // null.
        owner.reset();
        QVERIFY(viewer.isNull());
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
