#include "ui/record_room.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "box_answerer.h"
#include "core/game.h"
#include "core/settings_port.h"
#include "support/temp_folder.h"
#include "ui/file_ports.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/menu_commands.h"

using namespace hana;

namespace {

// A statistics file that cannot be deleted.
class StuckRecords : public RecordRoomFile {
  public:
    std::optional<StatsFile> RecordRead() override { return StatsFile{}; }
    std::string RecordErase() override { return "消去できません"; }
};

QString LabelText(QWidget* room, const QString& name) {
    auto* label = room->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// What the room showed when it opened, the message boxes answered while it was open, and
// whether it was still open after the erase command.
struct Visit {
    QString title;
    QSize client;
    QRgb background = 0;
    std::map<QString, QString> texts;
    std::map<QString, QRect> places;
    std::vector<test::Asked> boxes;
    bool openAfterErase = false;
};

const QStringList kLooked = {
    "PlayerName(0)",
    "PlayerName(5)",
    "Label1(3)",
    "Label1(8)",
    "YakuName(0)",
    "YakuName(10)",
    "YakuName(23)",
    "myTyakujunCount(0)",
    "myTyakujunCount(3)",
    "com1TyakujunCount(4)",
    "com2TyakujunCount(8)",
    "myDekiyakuCount(0)",
    "com1DekiyakuCount(9)",
    "com2DekiyakuCount(23)",
};

// Opens the room (through `open`, by default set_RecordRoom); with an eraseAnswer the erase
// command is given and its box answered, otherwise the room is closed with 閉じる.
Visit Open(RecordRoomFile& file, std::optional<QMessageBox::StandardButton> eraseAnswer,
           std::function<void()> open = {}) {
    Game game;
    game.PlayerNames = {"花子", "助三郎", "格之進"};
    Visit visit;
    test::BoxAnswerer boxes(eraseAnswer.value_or(QMessageBox::Ok));
    // Polls for the room only while this call lasts, so no late tick reaches another test.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* room = qobject_cast<RecordRoom*>(QApplication::activeModalWidget());
        if (room == nullptr) return;
        poll.stop();
        visit.title = room->windowTitle();
        visit.client = room->size();
        visit.background = room->grab().toImage().pixel(5, 510);
        for (const QString& name : kLooked) {
            visit.texts[name] = LabelText(room, name);
            if (auto* w = room->findChild<QWidget*>(name)) visit.places[name] = w->geometry();
        }
        for (const char* name : {"Line1", "Command1", "Command2", "Label1(4)"}) {
            visit.places[name] = room->findChild<QWidget*>(name)->geometry();
        }
        if (!eraseAnswer) {
            QTest::mouseClick(room->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            return;
        }
        QTest::mouseClick(room->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        visit.openAfterErase = room->isVisible();
        if (visit.openAfterErase) room->close();
    });
    poll.start();
    if (open) {
        open();
    } else {
        set_RecordRoom(game, file, nullptr);
    }
    visit.boxes = boxes.asked;
    return visit;
}

// A statistics file as bytes: seat p's 16-bit value v at byte offset o of its 66-byte record.
struct Put {
    int seat, offset;
    std::int16_t value;
};

std::vector<std::uint8_t> StatsBytes(std::initializer_list<Put> puts) {
    std::vector<std::uint8_t> bytes(198);
    for (const Put& put : puts) {
        const auto u = static_cast<std::uint16_t>(put.value);
        bytes[66 * put.seat + put.offset] = static_cast<std::uint8_t>(u & 0xFF);
        bytes[66 * put.seat + put.offset + 1] = static_cast<std::uint8_t>(u >> 8);
    }
    return bytes;
}

// Three finished games, two of them drawn: player 0 with one first place, a worst game
// of -30.
std::vector<std::uint8_t> SomeGames() {
    return StatsBytes({
        {0, 0, 1},     // first places
        {0, 6, 2},     // all three equal
        {0, 14, 24},   // best game
        {0, 16, -30},  // worst game
        {1, 2, 1},     // second places
        {1, 6, 2},     // all three equal
        {1, 8, 150},   // total
        {1, 14, 150},
        {1, 36, 3},  // 抜け役, the last special yaku
        {2, 4, 1},   // third places
        {2, 6, 2},   // all three equal
        {2, 16, -30},
        {2, 64, 2},  // 四三, the last teyaku
    });
}

}  // namespace

class RecordRoomTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void layoutAndFigures() {
        test::TempFolder folder;
        folder.Write("Record", SomeGames());
        FileRecordRoom file(folder.path());
        Visit visit = Open(file, std::nullopt);

        QCOMPARE(visit.title, QStringLiteral("記録室"));
        QCOMPARE(visit.client, QSize(740, 520));
        QCOMPARE(QColor(visit.background), QColor(255, 192, 128));
        const std::map<QString, QString> texts = {
            {"PlayerName(0)", "花子"},
            {"PlayerName(5)", "格之進"},
            {"Label1(3)", "勝率  "},
            {"Label1(8)", "1ｹﾞｰﾑの最低点"},
            {"YakuName(0)", "五光"},
            {"YakuName(10)", "三本"},
            {"YakuName(23)", "四三"},
            {"myTyakujunCount(0)", "1"},
            {"myTyakujunCount(3)", "33％"},
            {"com1TyakujunCount(4)", "12貫 6点"},
            {"com2TyakujunCount(8)", "-2貫 -6点"},
            {"myDekiyakuCount(0)", "0"},
            {"com1DekiyakuCount(9)", "3"},
            {"com2DekiyakuCount(23)", "2"},
        };
        QCOMPARE(visit.texts, texts);
        const std::map<QString, QRect> places = {
            {"PlayerName(0)", {110, 10, 90, 25}},
            {"PlayerName(5)", {650, 10, 90, 15}},
            {"Label1(3)", {10, 90, 105, 15}},
            {"Label1(4)", {15, 120, 105, 15}},
            {"Label1(8)", {10, 180, 105, 15}},
            {"YakuName(0)", {420, 35, 75, 15}},
            {"YakuName(10)", {420, 235, 75, 15}},
            {"YakuName(23)", {420, 469, 75, 15}},
            {"myTyakujunCount(0)", {120, 30, 90, 15}},
            {"myTyakujunCount(3)", {120, 90, 90, 15}},
            {"com1TyakujunCount(4)", {220, 120, 90, 15}},
            {"com2TyakujunCount(8)", {320, 180, 90, 15}},
            {"myDekiyakuCount(0)", {495, 35, 80, 15}},
            {"com1DekiyakuCount(9)", {575, 207, 80, 15}},
            {"com2DekiyakuCount(23)", {655, 469, 80, 15}},
            {"Line1", {410, 5, 1, 496}},
            {"Command2", {200, 400, 75, 25}},
            {"Command1", {300, 400, 75, 25}},
        };
        QCOMPARE(visit.places, places);
        QVERIFY(visit.boxes.empty());
        QCOMPARE(folder.Read("Record"), SomeGames());
    }

    void erase_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("erased");
        QTest::newRow("Cancel keeps the figures") << int(QMessageBox::Cancel) << false;
        QTest::newRow("OK erases and closes") << int(QMessageBox::Ok) << true;
    }

    void erase() {
        QFETCH(int, answer);
        QFETCH(bool, erased);
        test::TempFolder folder;
        folder.Write("Record", SomeGames());
        FileRecordRoom file(folder.path());

        const Visit visit = Open(file, QMessageBox::StandardButton(answer));

        QCOMPARE(visit.boxes.size(), 1u);
        const test::Asked& asked = visit.boxes[0];
        QCOMPARE(asked.title, QStringLiteral("注意"));
        QCOMPARE(asked.text, QStringLiteral("記録をすべて消去します。\nよろしいですか？"));
        QCOMPARE(asked.icon, QMessageBox::NoIcon);
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        QCOMPARE(visit.openAfterErase, !erased);
        QCOMPARE(std::filesystem::exists(folder.File("Record")), !erased);

        // The next opening shows what the file now holds; erasing again with no file
        // closes the room all the same.
        const Visit again = Open(file, QMessageBox::Ok);
        QCOMPARE(again.texts.at("myTyakujunCount(3)"), erased ? "0％" : "33％");
        QCOMPARE(again.texts.at("com1TyakujunCount(4)"), erased ? "0貫 0点" : "12貫 6点");
        QCOMPARE(again.texts.at("com2TyakujunCount(8)"), erased ? "0貫 0点" : "-2貫 -6点");
        QCOMPARE(again.texts.at("com2DekiyakuCount(23)"), erased ? "0" : "2");
        QVERIFY(!again.openAfterErase);
    }

    // Neither a file that stays nor one that cannot be read may look like an empty record.
    void fileFaults() {
        StuckRecords stuck;
        const Visit visit = Open(stuck, QMessageBox::Ok);
        QCOMPARE(visit.boxes.size(), 2u);
        QCOMPARE(visit.boxes[1].title, QStringLiteral("エラー"));
        QVERIFY(visit.openAfterErase);

        // There, but not a file, and not one that erasing can remove: the player's yes
        // to a fresh record ends in the reason it could not be done.
        test::TempFolder folder;
        std::filesystem::create_directory(folder.File("Record"));
        folder.Write("Record/kept", {1});
        FileRecordRoom unreadable(folder.path());
        const Visit refused = Open(unreadable, QMessageBox::Ok);
        QVERIFY(refused.title.isEmpty());  // the room never opened
        QCOMPARE(refused.boxes.size(), 2u);
        QCOMPARE(refused.boxes[1].title, QStringLiteral("エラー"));
        QVERIFY(std::filesystem::exists(folder.File("Record/kept")));
    }

    void damagedRecord_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel leaves the file") << int(QMessageBox::Cancel);
        QTest::newRow("OK starts a fresh record") << int(QMessageBox::Ok);
    }

    // Counts no play gives: the room asks before it replaces them with a fresh record.
    void damagedRecord() {
        QFETCH(int, answer);
        test::TempFolder folder;
        const std::vector<std::uint8_t> damaged(3 * 66, 0xFF);
        folder.Write("Record", damaged);
        FileRecordRoom file(folder.path());

        const Visit visit = Open(file, QMessageBox::StandardButton(answer));

        QVERIFY(!visit.boxes.empty());
        const test::Asked& asked = visit.boxes[0];
        QCOMPARE(asked.title, QStringLiteral("エラー"));
        QCOMPARE(asked.text, QStringLiteral("ファイル「Record」を読み込めませんでした。\n"
                                            "記録をすべて消去して、新しく記録を始めますか？"));
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            QVERIFY(visit.title.isEmpty());
            QCOMPARE(folder.Read("Record"), damaged);
        } else {
            QCOMPARE(visit.title, QStringLiteral("記録室"));
            QCOMPARE(visit.texts.at("myTyakujunCount(3)"), QStringLiteral("0％"));
            QVERIFY(!std::filesystem::exists(folder.File("Record")));
        }
    }

    void openedFromTheOptionMenu() {
        test::TempFolder folder;
        folder.Write("Record", SomeGames());
        FileRecordRoom file(folder.path());
        Game game;
        game.PlayerNames = {"花子", "助三郎", "格之進"};
        game.AppPath = folder.path();
        MemorySettings settings;
        Form1 form;
        form.set_Form1(game);
        ConnectMenuCommands(form, game, settings);
        QVERIFY(form.RecordRoomItem->isEnabled());
        const Visit visit = Open(file, std::nullopt, [&form] { form.RecordRoomItem->trigger(); });
        QCOMPARE(visit.title, QStringLiteral("記録室"));
        QCOMPARE(visit.texts.at("myTyakujunCount(3)"), QStringLiteral("33％"));
    }
};

QTEST_MAIN(RecordRoomTest)
#include "record_room_test.moc"
