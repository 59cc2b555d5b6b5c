#include "ui/record_room.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "box_answerer.h"
#include "core/game.h"
#include "modal.h"
#include "ui/fonts.h"
#include "ui/form1.h"

using namespace hana;

namespace {

// Statistics kept in memory; erasing empties them.
class MemoryRecords : public RecordRoomFile {
  public:
    std::optional<StatsFile> records;
    bool eraseFails = false;
    int erased = 0;

    std::optional<StatsFile> RecordRead() override { return records.value_or(StatsFile{}); }
    std::string RecordErase() override {
        if (eraseFails) return "消去できません";
        ++erased;
        records.reset();
        return {};
    }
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

// Opens the room; with an eraseAnswer the erase command is given and its box answered,
// otherwise the room is closed with 閉じる.
Visit Open(RecordRoomFile& file, std::optional<QMessageBox::StandardButton> eraseAnswer) {
    Game game;
    game.PlayerNames = {"花子", "助三郎", "格之進"};
    Visit visit;
    test::BoxAnswerer boxes(eraseAnswer.value_or(QMessageBox::Ok));
    test::AnswerModal([&](QWidget* room) {
        if (qobject_cast<QMessageBox*>(room) != nullptr) return;  // not the room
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
    set_RecordRoom(game, file, nullptr);
    visit.boxes = boxes.asked;
    return visit;
}

StatsFile SomeGames() {
    StatsFile records{};
    records[0].TyakujunCount = {1, 0, 0, 2};
    records[0].BestWorst = {0, 0, 24, -30};
    records[1].TyakujunCount = {0, 1, 2, 2};
    records[1].TotalScore = 150;
    records[1].TotalSpecialCount[4] = 3;
    records[2].TotalTeyakuCount[13] = 2;
    records[2].BestWorst = {0, 0, 0, -30};
    return records;
}

}  // namespace

class RecordRoomTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void layoutAndFigures() {
        MemoryRecords file;
        file.records = SomeGames();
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
        QCOMPARE(file.erased, 0);
    }

    void erase_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("eraseFails");
        QTest::addColumn<bool>("erased");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Cancel keeps the figures")
            << int(QMessageBox::Cancel) << false << false << true;
        QTest::newRow("OK erases and closes") << int(QMessageBox::Ok) << false << true << false;
        QTest::newRow("a failed erase keeps the room")
            << int(QMessageBox::Ok) << true << false << true;
    }

    void erase() {
        QFETCH(int, answer);
        QFETCH(bool, eraseFails);
        QFETCH(bool, erased);
        QFETCH(bool, staysOpen);
        MemoryRecords file;
        file.records = SomeGames();
        file.eraseFails = eraseFails;

        const Visit visit = Open(file, QMessageBox::StandardButton(answer));

        QVERIFY(!visit.boxes.empty());
        const test::Asked& asked = visit.boxes[0];
        QCOMPARE(asked.title, QStringLiteral("注意"));
        QCOMPARE(asked.text, QStringLiteral("記録をすべて消去します。\nよろしいですか？"));
        QCOMPARE(asked.icon, QMessageBox::NoIcon);
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        // A failed erase says why.
        QCOMPARE(visit.boxes.size(), eraseFails ? 2u : 1u);
        if (eraseFails) QCOMPARE(visit.boxes[1].title, QStringLiteral("エラー"));
        QCOMPARE(visit.openAfterErase, staysOpen);
        QCOMPARE(file.erased, erased ? 1 : 0);

        // The next opening shows what the file now holds.
        const Visit again = Open(file, std::nullopt);
        QCOMPARE(again.texts.at("myTyakujunCount(3)"), erased ? "0％" : "33％");
        QCOMPARE(again.texts.at("com2TyakujunCount(8)"), erased ? "0貫 0点" : "-2貫 -6点");
        QCOMPARE(again.texts.at("com2DekiyakuCount(23)"), erased ? "0" : "2");
    }

    void openedFromTheOptionMenu() {
        MemoryRecords file;
        file.records = SomeGames();
        Game game;
        game.PlayerNames = {"花子", "助三郎", "格之進"};
        Form1 form;
        form.set_Form1(game);
        ConnectRecordRoom(form, game, file);
        QString title, winRate;
        test::AnswerModal([&](QWidget* room) {
            title = room->windowTitle();
            winRate = LabelText(room, "myTyakujunCount(3)");
            room->close();
        });
        QVERIFY(form.RecordRoomItem->isEnabled());
        form.RecordRoomItem->trigger();
        QCOMPARE(title, QStringLiteral("記録室"));
        QCOMPARE(winRate, QStringLiteral("33％"));
    }
};

QTEST_MAIN(RecordRoomTest)
#include "record_room_test.moc"
