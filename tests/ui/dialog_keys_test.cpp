// Every dialog answers Enter with its default button and Escape with its cancel, or with
// nothing where the window has no way out but its buttons.
#include <QCheckBox>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "box_answerer.h"
#include "modal.h"
#include "ui/ba_hyouzi.h"
#include "ui/fonts.h"
#include "ui/game_result.h"
#include "ui/month_result.h"
#include "ui/record_room.h"
#include "ui/rule_dialog.h"
#include "ui/sokudo.h"
#include "ui/teyaku_koukai.h"
#include "ui/ver_info.h"

using namespace hana;

namespace {

class EmptyRecords : public RecordRoomFile {
  public:
    std::optional<StatsFile> RecordRead() override { return StatsFile{}; }
    std::string RecordErase() override {
        ++erased;
        return {};
    }
    int erased = 0;
};

class CountedWrites : public SettingsStore {
  public:
    void OptionWrite(const Game&) override { ++options; }
    void DisplayWaitWrite(const Game&) override { ++speeds; }
    int options = 0, speeds = 0;
};

MonthResultSheet Sheet(bool lastMonth) {
    MonthResultSheet sheet;
    sheet.caption = "12月の結果";
    sheet.playerNames = {"あなた", "助三郎", "格之進"};
    sheet.lastMonth = lastMonth;
    return sheet;
}

// Presses `keys` on the next modal window, one after another.
void PressOnModal(std::vector<Qt::Key> keys) {
    test::AnswerModal([keys](QWidget* modal) {
        for (Qt::Key key : keys) {
            QWidget* focus = QApplication::focusWidget();
            QWidget* to = focus != nullptr && focus->window() == modal ? focus : modal;
            QTest::keyClick(to, key);
        }
    });
}

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void settingsAndSpeed_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("writes");
        QTest::newRow("Enter is O.K.") << int(Qt::Key_Return) << 1;
        QTest::newRow("Escape is キャンセル") << int(Qt::Key_Escape) << 0;
    }

    void settingsAndSpeed() {
        QFETCH(int, key);
        QFETCH(int, writes);
        Game game;
        QTemporaryDir folder;
        game.AppPath = folder.path().toStdString();
        game.DisplayWait = 0.5;
        CountedWrites settings;
        PressOnModal({static_cast<Qt::Key>(key)});
        const bool accepted = set_Rule(game, settings, nullptr).has_value();
        QCOMPARE(settings.options, writes);
        QCOMPARE(accepted, writes == 1);
        PressOnModal({Qt::Key_Right, static_cast<Qt::Key>(key)});
        set_Sokudo(game, settings, nullptr);
        QCOMPARE(settings.speeds, writes);
        QCOMPARE(game.DisplayWait, writes == 1 ? 0.51 : 0.5);
    }

    // Windows with neither a close box nor a cancel: Escape leaves them open, Enter
    // presses the default button.
    void windowsWithoutCancelIgnoreEscape() {
        const auto escapeThenEnter = [](bool& stayed) {
            test::AnswerModal([&stayed](QWidget* modal) {
                QTest::keyClick(modal, Qt::Key_Escape);
                stayed = modal->isVisible();
                QTest::keyClick(modal, Qt::Key_Return);
            });
        };
        for (bool last : {false, true}) {
            MonthResult window(Sheet(last));
            bool stayed = false;
            escapeThenEnter(stayed);
            window.exec();
            QVERIFY(stayed);
            QCOMPARE(window.Pressed(),
                     last ? MonthResultButton::GameEnd : MonthResultButton::NextMonth);
        }
        {
            GameResult result(GameResultSheet{});
            bool stayed = false;
            escapeThenEnter(stayed);
            result.exec();
            QVERIFY(stayed);
            QVERIFY(!result.RecordRoomChosen());  // "O.K.", not "記録室を見る"
        }
        {
            BaHyouzi ba(QStringLiteral("小場"));
            bool stayed = false;
            escapeThenEnter(stayed);
            ba.exec();
            QVERIFY(stayed);
            QVERIFY(!ba.DoNotShowAgain());
        }
        {
            TeyakuKoukai teyaku;
            teyaku.Layout(TeyakuHyou{});
            bool stayed = false;
            escapeThenEnter(stayed);
            teyaku.exec();
            QVERIFY(stayed);
            QVERIFY(!teyaku.isVisible());
        }
        PressOnModal({Qt::Key_Return});
        set_VerInfo(nullptr);  // returns once "O.K." closed it
    }

    // A window's first key press does what the window is for, never the step it keeps
    // for deliberate use: Space on 場の状態 is O.K. (the check box stays clear), and the
    // records room starts on 閉じる, not on 記録消去.
    void firstKeyIsTheHarmlessButton() {
        {
            BaHyouzi ba(QStringLiteral("大場"));
            PressOnModal({Qt::Key_Space});
            QCOMPARE(ba.exec(), int(QDialog::Accepted));
            QVERIFY(!ba.DoNotShowAgain());
        }
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        EmptyRecords file;
        QString focused;
        test::BoxAnswerer boxes(QMessageBox::Ok);  // an erase question, were it asked
        test::AnswerModal([&focused](QWidget* modal) {
            focused = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (modal->isVisible()) modal->close();
        });
        set_RecordRoom(game, file, nullptr);  // returns once the room is closed
        QCOMPARE(focused, QStringLiteral("Command1"));
        QCOMPARE(file.erased, 0);
    }
};

QTEST_MAIN(DialogKeysTest)
#include "dialog_keys_test.moc"
