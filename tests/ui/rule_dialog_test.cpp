/*
 * Tests the settings dialog that set_Rule opens: which options it shows, what each way of closing
 * writes back to the Game and to the settings store, and how its display settings reach the Config
 * file. Each test first registers an answer with test::AnswerModal and then calls set_Rule, which
 * returns once the dialog has closed. The answer reads the widgets, changes them and closes the
 * dialog. WrittenOptions implements SettingsStore by recording what is written to it, while the
 * display-settings tests use a real Config file in a temporary folder.
 */
#include "ui/rule_dialog.h"
#include "ui/table_scale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "modal.h"
#include "store/config_file.h"
#include "ui/fonts.h"

using namespace hana;

namespace {

// Holds the three dialog options as one value; the defaulted == lets QCOMPARE and the row data
// compare them as a whole.
struct Options {
    bool sort, oneClick, showBa;
    bool operator==(const Options&) const = default;
};

// Reads the three option flags from a game, in field order: sort, one click, show field window.
Options Of(const Game& game) {
    return {game.SortTefuda, game.OneClickPlay, game.ShowBaWindow};
}

// Remembers the options each write hands to the settings file.
class WrittenOptions : public SettingsStore {
  public:
    // Each call appends one snapshot, so the number of entries is the number of writes.
    void OptionWrite(const Game& game) override { written.push_back(Of(game)); }
    // These calls are only counted, since the dialog is expected never to save the display wait.
    void DisplayWaitWrite(const Game&) override { ++speedWrites; }
    std::vector<Options> written;
    int speedWrites = 0;
};

}  // namespace

// Registers Options with Qt's meta-type system so it can serve as a QTest data column and a QFETCH
// target.
Q_DECLARE_METATYPE(Options)

class RuleDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void closing_data() {
        QTest::addColumn<Options>("start");
        // how names the button to press, Command1 for O.K. or Command2 for キャンセル, or is "close"
        // for the window's close box; written says whether exactly one write is expected.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("written");
        // The third box reads "do not show", so it is ticked when the window is off.
        QTest::newRow("O.K. from all off") << Options{false, false, true} << "Command1" << true;
        QTest::newRow("O.K. from all on") << Options{true, true, false} << "Command1" << true;
        QTest::newRow("mixed, O.K.") << Options{true, false, true} << "Command1" << true;
        QTest::newRow("キャンセル") << Options{false, true, true} << "Command2" << false;
        QTest::newRow("close box") << Options{true, false, false} << "close" << false;
    }

    // Every box is flipped; only O.K. takes the flips and writes them once.
    void closing() {
        QFETCH(Options, start);
        QFETCH(QString, how);
        QFETCH(bool, written);
        Game game;
        game.SortTefuda = start.sort;
        game.OneClickPlay = start.oneClick;
        game.ShowBaWindow = start.showBa;
        WrittenOptions settings;
        std::vector<bool> ticked;
        QString title;
        QSize client;
        QStringList captions;
        bool hasCloseBox = false;
        test::AnswerModal([&](QWidget* modal) {
            title = modal->windowTitle();
            client = modal->size();
            hasCloseBox = modal->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            // Each box's caption and tick state are read before it is clicked, and every box is
            // clicked once, so all three options are flipped before the dialog closes.
            for (int i = 0; i < 3; ++i) {
                auto* box = modal->findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(i));
                captions << box->text();
                ticked.push_back(box->isChecked());
                QTest::mouseClick(box, Qt::LeftButton);
            }
            // Closing with the close box must act like キャンセル.
            if (how == QLatin1String("close")) {
                modal->close();
            } else {
                QTest::mouseClick(modal->findChild<QPushButton*>(how), Qt::LeftButton);
            }
        });
        // Passes no parent widget; the answer registered above runs while this call waits.
        set_Rule(game, settings, nullptr);

        QCOMPARE(title, QStringLiteral("設定"));
        QCOMPARE(client, QSize(265, 205));
        QVERIFY(hasCloseBox);
        QCOMPARE(captions, (QStringList{"手札を月順に並べる", "シングルクリックで手札をだす",
                                        "場の状態ウインドウを表示しない"}));
        // The third box is ticked exactly when ShowBaWindow is false.
        QCOMPARE(ticked, (std::vector<bool>{start.sort, start.oneClick, !start.showBa}));
        const Options flipped{!start.sort, !start.oneClick, !start.showBa};
        // On O.K. the game takes all three flips; any other way of closing leaves the starting
        // options.
        QCOMPARE(Of(game), written ? flipped : start);
        QCOMPARE(settings.written.size(), written ? 1u : 0u);
        if (written) QVERIFY(settings.written.front() == flipped);
        QCOMPARE(settings.speedWrites, 0);
    }

    // The display settings go to Config by read-modify-write: a key written by someone
    // else while the dialog was open survives; Cancel writes nothing.
    void displaySettingsKeepTheOtherKeys() {
        QTemporaryDir folder;
        Game game;
        game.AppPath = folder.path().toStdString();
        WrittenOptions settings;
        // Config starts with the easy level, the hover mark on and scale 150.
        QVERIFY(ConfigWrite(game.AppPath, ConfigRecord{ComLevel::Easy, true, 150}).ok());

        // A dialog closed without O.K. makes set_Rule return no value.
        test::AnswerModal([](QWidget* modal) { modal->close(); });
        QVERIFY(!set_Rule(game, settings, nullptr).has_value());

        bool shownOn = false;
        test::AnswerModal([&](QWidget* modal) {
            auto* hover = modal->findChild<QCheckBox*>(QStringLiteral("HoverMarkCheck"));
            auto* scale = modal->findChild<QComboBox*>(QStringLiteral("ScaleCombo"));
            shownOn = hover->isChecked();
            // Offered: the screen's own size, the sizes this screen holds, and the one
            // chosen before even where it does not fit here.
            QCOMPARE(scale->currentText(), QStringLiteral("150 %"));
            // Item 0 carries the value 0.
            QCOMPARE(scale->itemData(0).toInt(), 0);
            for (int i = 1; i < scale->count(); ++i) {
                const int percent = scale->itemData(i).toInt();
                QVERIFY2(TableScaleFits(percent) || percent == 150, qPrintable(scale->itemText(i)));
            }
            hover->setChecked(false);
            // Index 0 selects percent 0.
            scale->setCurrentIndex(0);
            // While the dialog is open, the level on disk is changed to Strong; the O.K. write
            // must start from the file as it is now, not from what it held when the dialog opened.
            ConfigRecord other = ConfigRead(game.AppPath);
            other.level = ComLevel::Strong;
            QVERIFY(ConfigWrite(game.AppPath, other).ok());
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        const auto chosen = set_Rule(game, settings, nullptr);
        QVERIFY(shownOn);
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->hoverMark, false);
        // The Strong level from the other write survives, next to the dialog's hover mark off and
        // scale 0.
        QVERIFY((ConfigRead(game.AppPath) == ConfigRecord{ComLevel::Strong, false, 0}));
    }

    // A Config that cannot be written is reported as the other data files report it.
    void failedDisplayWriteIsShown() {
        QTemporaryDir folder;
        Game game;
        // AppPath points into a folder that does not exist, so Config cannot be written there.
        game.AppPath = (folder.path() + QStringLiteral("/missing")).toStdString();
        WrittenOptions settings;
        QString title;
        test::AnswerModal([&](QWidget* modal) {
            modal->findChild<QCheckBox*>(QStringLiteral("HoverMarkCheck"))->setChecked(false);
            // Registered inside the first answer, so that it catches the error box that O.K. opens
            // before set_Rule returns.
            test::AnswerModal([&](QWidget* box) {
                title = box->windowTitle();
                box->close();
            });
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        const auto chosen = set_Rule(game, settings, nullptr);
        QCOMPARE(title, QStringLiteral("エラー"));
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->hoverMark, false);  // kept for this run all the same
    }
};

// Runs each private slot of RuleDialogTest in order under a QApplication.
QTEST_MAIN(RuleDialogTest)
#include "rule_dialog_test.moc"
