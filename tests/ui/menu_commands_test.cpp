/*
 * Qt Test cases checking that ConnectMenuCommands wires Form1's menu actions to their handlers.
 * Help items are observed through SetHelpHandler, which records the context number asked for in
 * place of opening help. cleanup resets the handler after each case, so no handler keeps a
 * finished case's locals. Dialog items are triggered while test::AnswerModal waits to read the
 * opened modal's title, size and label and then closes it, which lets the blocking trigger return.
 */
#include "ui/menu_commands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "modal.h"
#include "support/temp_folder.h"
#include "ui/com_level_control.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/help_call.h"
#include "ui/qt_table.h"

using namespace hana;

class MenuCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }
    // Qt Test calls cleanup after every test slot, so the recording handler never outlives the
    // vector it captured.
    void cleanup() { SetHelpHandler(nullptr); }

    void helpItemsAskForTheirTopics() {
        Game game;
        MemorySettings settings;
        Form1 form;
        ConnectMenuCommands(form, game, settings);
        std::vector<int> asked;
        SetHelpHandler([&](int context) { asked.push_back(context); });
        for (QAction* item : {form.ContentsItem, form.TeyakuListItem, form.DekiyakuListItem}) {
            QVERIFY(item->isEnabled());
            item->trigger();
        }
        // ContentsItem, TeyakuListItem and DekiyakuListItem ask for contexts 0, 12 and 13, in that
        // order.
        QCOMPARE(asked, (std::vector<int>{0, 12, 13}));
        // 5 is VersionItem's place among the help menu's actions counted from 0 with both
        // separators included: contents, separator, two lists, separator, version.
        QCOMPARE(HelpItemIndex(form, form.VersionItem), 5);
    }

    // As the program builds it: the opponents' level sits under the options menu between
    // the display speed and the records room, and every item must still open its own window.
    void optionItemsWithTheLevelMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("設定") << "SettingsItem" << "設定";
        QTest::newRow("表示速度") << "SpeedItem" << "表示速度の設定";
        QTest::newRow("記録室") << "RecordRoomItem" << "記録室";
    }

    void optionItemsWithTheLevelMenu() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        test::TempFolder folder;
        Game game;
        game.AppPath = folder.path();
        MemorySettings settings;
        Form1 form;
        // The table and the level control are built before the commands are connected, and each
        // option item must still open its own window.
        QtTable table(game, form);
        ComLevelControl level(form, table, game);
        ConnectMenuCommands(form, game, settings);
        QString seenTitle;
        test::AnswerModal([&](QWidget* modal) {
            seenTitle = modal->windowTitle();
            modal->close();
        });
        // Any item name other than the first two falls through to RecordRoomItem.
        QAction* action = item == QLatin1String("SettingsItem") ? form.SettingsItem
                          : item == QLatin1String("SpeedItem")  ? form.SpeedItem
                                                                : form.RecordRoomItem;
        action->trigger();
        QCOMPARE(seenTitle, title);
    }

    void dialogItemsOpenTheirWindows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("client");
        // The size is the modal's whole size() as the answer reads it.
        QTest::newRow("設定") << "SettingsItem"
                              << "設定" << QSize(265, 205);
        QTest::newRow("バージョン情報") << "VersionItem"
                                        << "バージョン情報" << QSize(245, 145);
    }

    void dialogItemsOpenTheirWindows() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QSize, client);
        Game game;
        MemorySettings settings;
        Form1 form;
        ConnectMenuCommands(form, game, settings);
        QString seenTitle, label;
        QSize seenClient;
        bool closed = false;
        test::AnswerModal([&](QWidget* modal) {
            seenTitle = modal->windowTitle();
            seenClient = modal->size();
            // findChild returns null when there is no Label1, in which case label stays empty;
            // only the version window's label is checked.
            if (auto* text = modal->findChild<QLabel*>("Label1")) label = text->text();
            // Command1 is clicked as a person would click it, and closed records whether that
            // click alone hid the window.
            QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            closed = !modal->isVisible();
        });
        QAction* action =
            item == QLatin1String("SettingsItem") ? form.SettingsItem : form.VersionItem;
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenClient, client);
        QVERIFY(closed);
        if (item == QLatin1String("VersionItem")) {
            QCOMPARE(label, QStringLiteral("すもらき for Win   Ver1.0"));
        }
    }
};

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
