/*
 * Qt Test cases for the main window Form1. Each slot builds a fresh Form1 and usually fills it
 * from a default or hand-made Game through set_Form1. It then checks geometry, captions, fonts,
 * menus, painted pixels or emitted signals. Pixel checks grab TableArea into a QImage and compare
 * it against test::Rgb32(TableColor) or black. The menu case wires the form to a Game and
 * MemorySettings with ConnectMenuCommands, and it arms test::AnswerModal before triggering an
 * action, because the dialog that opens blocks the trigger call.
 */
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "modal.h"
#include "pixels.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/menu_commands.h"

using namespace hana;

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls initTestCase once before the first test slot, so InstallFonts runs before any
    // Form1 is built.
    void initTestCase() { InstallFonts(); }

    void clientArea() {
        Form1 form;
        form.set_Form1(Game{});
        // The table area starts right under the menu bar and is 1000 by 680. The window is exactly
        // that plus the menu bar height, so no other margin is allowed.
        QCOMPARE(form.TableArea()->geometry(), QRect(0, form.menuBar()->height(), 1000, 680));
        QCOMPARE(form.size(), QSize(1000, form.menuBar()->height() + 680));
        QCOMPARE(form.windowTitle(), QStringLiteral("すもらき"));
        // Only the vertical position is pinned; the horizontal one is not checked.
        QCOMPARE(form.pos().y(), 10);
        const QImage table = form.TableArea()->grab().toImage();
        // Pixel (998, 2) lies just inside the right edge of the 1000-pixel table, so the
        // background colour must reach the full width.
        QCOMPARE(table.pixel(998, 2), test::Rgb32(TableColor));
    }

    // Empty boxes of the table's colour are not painted but must still look empty; the
    // black hands of the computer players and a drawn card must reach the screen.
    void boxesOnScreen() {
        Form1 form;
        form.set_Form1(Game{});
        // Only hand slot 1 is drawn into, so slot 0 stays empty for the check below.
        form.myTefudas[1]->DrawFuda(0, {});
        const QImage table = form.TableArea()->grab().toImage();
        QCOMPARE(table.pixel(30, 365), test::Rgb32(TableColor));     // empty hand slot 0
        QCOMPARE(table.pixel(530, 50), qRgb(0, 0, 0));               // com1's hand
        QCOMPARE(table.pixel(45, 10 + 50), test::Rgb32(TableColor));  // empty field slot 0
        // The table grab at (85, 355) is where myTefudas(1) sits: slot 0 is at x 20 and slots are
        // 65 apart, just as slot 6 is at 20 + 6 × 65 = 410 in the places table.
        const QImage card = form.myTefudas[1]->Image().copy(0, 0, 60, 80);
        // The grab is brought to the card's format, so only the pixels are compared.
        QCOMPARE(table.copy(85, 355, 60, 80).convertToFormat(card.format()), card);
    }

    // Each row names a child of TableArea by objectName and gives its geometry in table
    // coordinates; places() looks the child up by that name.
    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const struct {
            const char* name;
            QRect place;
        } cases[] = {
            {"myTefudas(0)", {20, 355, 60, 80}},     {"myTefudas(6)", {410, 355, 60, 80}},
            {"com1Tefudas(0)", {520, 38, 57, 76}},   {"com1Tefudas(6)", {892, 38, 57, 76}},
            {"com2Tefudas(3)", {706, 361, 57, 76}},  {"Bafuda(0)", {35, 10, 70, 95}},
            {"Bafuda(5)", {181, 210, 70, 95}},       {"Bafuda(6)", {181, 110, 70, 95}},
            {"Bafuda(7)", {254, 110, 70, 95}},       {"Bafuda(9)", {327, 10, 70, 95}},
            {"Bafuda(11)", {327, 210, 70, 95}},      {"Bafuda(12)", {327, 110, 70, 95}},
            {"Bafuda(13)", {400, 10, 70, 95}},       {"Bafuda(14)", {400, 110, 70, 95}},
            {"Bafuda(15)", {400, 210, 70, 95}},      {"Yamafuda", {55, 110, 65, 90}},
            {"ToriFudas(0)", {5, 445, 495, 198}},    {"ToriFudas(1)", {500, 120, 495, 198}},
            {"ToriFudas(2)", {500, 445, 495, 198}},  {"OyaMark(0)", {10, 320, 30, 32}},
            {"OyaMark(2)", {500, 326, 30, 32}},      {"PlayerName(1)", {540, 10, 145, 25}},
            {"SageState(0)", {170, 329, 162, 17}},   {"SageState(2)", {795, 337, 162, 17}},
            {"SageCanButton", {340, 327, 80, 22}},   {"Oddslabel(1)", {125, 140, 41, 25}},
            {"Oddslabel(0)", {25, 650, 121, 25}},    {"TukiHyouzi", {160, 650, 41, 25}},
            {"ProgressResult", {220, 650, 769, 25}},
        };
        // fromLatin1 is enough because every name here is ASCII. The same text serves as the row
        // tag and as the objectName searched for.
        for (const auto& c : cases) QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.place;
    }

    void places() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Form1 form;
        // findChild searches recursively, so the control need not be a direct child. A missing
        // name fails at the QVERIFY instead of dereferencing null.
        auto* control = form.TableArea()->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), place);
    }

    // The sixteen field places, the pile and the captured cards never cover one another.
    void fieldPlacesAreFree() {
        Form1 form;
        // Each field box is checked against the pile, every captured-card area and every field box
        // added before it, so each pair is tested once.
        std::vector<QRect> taken{form.Yamafuda->geometry()};
        for (FudaBox* box : form.ToriFudas) taken.push_back(box->geometry());
        for (FudaBox* box : form.Bafuda) {
            for (const QRect& other : taken) QVERIFY(!box->geometry().intersects(other));
            taken.push_back(box->geometry());
        }
    }

    void idleCaptions() {
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        // In the idle state the month shows as 0 and every score as 0 貫 0 点.
        game.GameState = kStateNoGame;
        Form1 form;
        form.set_Form1(game);
        QCOMPARE(form.TukiHyouzi->text(), QStringLiteral("0月"));
        QCOMPARE(form.ProgressResult->text(),
                 QStringLiteral("あなた： 0貫 0点    助三郎： 0貫 0点    格之進： 0貫 0点"));
        QCOMPARE(form.PlayerName[2]->text(), QStringLiteral("格之進"));
        // With no game running, SageCanButton is disabled but keeps its caption.
        QVERIFY(!form.SageCanButton->isEnabled());
        QCOMPARE(form.SageCanButton->text(), QStringLiteral("下げの取消"));
        for (int p = 0; p < kPlayers; ++p) {
            QVERIFY(form.OyaMark[p]->isHidden());
            QVERIFY(form.SageState[p]->text().isEmpty());
        }
        // The blue colour and right alignment are checked while the label is still empty, so they
        // cannot depend on any text being set.
        QCOMPARE(form.SageState[1]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(form.SageState[1]->alignment() & Qt::AlignRight);
    }

    void fonts() {
        Form1 form;
        // QFontInfo reports the font actually resolved rather than the one requested, so a font
        // that is not installed shows up here as a different family.
        const QFontInfo name(form.PlayerName[0]->font());
        QCOMPARE(name.family(), QStringLiteral("IPAPMincho"));
        QVERIFY(name.bold());
        QCOMPARE(QFontInfo(form.SageCanButton->font()).family(), QStringLiteral("IPAGothic"));
        // At 96 dots per inch the nominal sizes stand as they are.
        QCOMPARE(TwipsPerPixel(), 15.0);
        QCOMPARE(form.PlayerName[0]->font().pointSizeF(), 16.0);
        QCOMPARE(form.Oddslabel[0]->font().pointSizeF(), 13.0);
        QCOMPARE(form.SageState[0]->font().pointSizeF(), 12.0);
    }

    void nominalSizes() {
        // The first argument is scaled by the second over 15. With 12, 16 × 12 / 15 = 12.8 is cut
        // to 12, and 13 × 10 / 15 ≈ 8.67 becomes 8. With the third argument true, the exact 11.2
        // is kept.
        QCOMPARE(NominalSize(16, 15, false), 16.0);
        QCOMPARE(NominalSize(16, 12, false), 12.0);  // 12.8 cut to whole points
        QCOMPARE(NominalSize(13, 10, false), 8.0);
        QCOMPARE(NominalSize(14, 12, true), 14 * 12 / 15.0);
    }

    void menus() {
        Form1 form;
        const QStringList expected[] = {
            {"ゲーム(&G)", "新規ゲーム(&N)", "保存ゲーム再開(&R)", "-", "終了(&Q)"},
            {"オプション(&O)", "設定(&E)", "表示速度(&S)", "-", "記録室(&R)"},
            {"ヘルプ(&H)", "目次(&I)", "-", "手役一覧(&T)", "出来役一覧(&D)", "-",
             "バージョン情報(&V)"},
        };
        // Each expected list starts with the menu's own title, followed by its items with
        // separators written as "-".
        const QList<QAction*> bar = form.menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        for (int m = 0; m < 3; ++m) {
            QStringList seen{bar[m]->text()};
            for (QAction* item : bar[m]->menu()->actions()) {
                seen << (item->isSeparator() ? QStringLiteral("-") : item->text());
            }
            QCOMPARE(seen, expected[m]);
        }
        // ResumeItem starts disabled and is still disabled after SetMenusEnabled(true). That call
        // therefore re-enables the top-level menus without touching this item's own state.
        QVERIFY(!form.ResumeItem->isEnabled());
        QVERIFY(form.QuitItem->isEnabled());
        QVERIFY(form.SpeedItem->isEnabled());

        form.SetMenusEnabled(false);
        for (QAction* menu : bar) QVERIFY(!menu->isEnabled());
        form.SetMenusEnabled(true);
        for (QAction* menu : bar) QVERIFY(menu->isEnabled());
        QVERIFY(!form.ResumeItem->isEnabled());
    }

    void speedItemOpensDialogAndQuitCloses() {
        Game game;
        MemorySettings settings;
        Form1 form;
        ConnectMenuCommands(form, game, settings);
        form.set_Form1(game);
        QString title;
        // AnswerModal must be armed before trigger(), which blocks until the speed dialog closes.
        // The answer records the title and closes the dialog so trigger() can return.
        test::AnswerModal([&](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        form.SpeedItem->trigger();
        QCOMPARE(title, QStringLiteral("表示速度の設定"));

        QVERIFY(form.isVisible());
        // Only hiding the window is checked, not whether the application quits.
        form.QuitItem->trigger();
        QVERIFY(!form.isVisible());
    }

    void clicksNameTheirSlot() {
        Form1 form;
        form.set_Form1(Game{});
        // QSignalSpy records each emission with its arguments; [0][0] is the first argument of the
        // first emission, the clicked slot's index.
        QSignalSpy hand(&form, &Form1::TefudaClicked);
        QSignalSpy field(&form, &Form1::BafudaClicked);
        // One click on hand slot 4 and one on field slot 13, so exactly one emission of each
        // signal is expected.
        QTest::mouseClick(form.myTefudas[4], Qt::LeftButton);
        QTest::mouseClick(form.Bafuda[13], Qt::LeftButton);
        QCOMPARE(hand.size(), 1);
        QCOMPARE(hand[0][0].toInt(), 4);
        QCOMPARE(field.size(), 1);
        QCOMPARE(field[0][0].toInt(), 13);
    }

    // The window manager picks the icon's size itself: every size the menus have is there,
    // and the small ones show one upright card, not the fan that blurs at 16 px.
    void iconInEverySizeAndOneCardWhenSmall() {
        const QIcon icon = AppIcon();
        // Each listed size must be among the sizes the icon was built with, matched exactly.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
        }
        for (const int size : {16, 48, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // drawn grows to the bounding box of every pixel with non-zero alpha, so aspect is the
            // drawn shape's width over its height.
            QRect drawn;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (qAlpha(image.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
                }
            }
            const double aspect = double(drawn.width()) / drawn.height();
            // An upright card gives a ratio between 0.6 and 0.85; for example, 36 by 48 gives
            // 0.75. At 256 the fan must be wider than that.
            if (size <= 48) {
                QVERIFY2(aspect > 0.6 && aspect < 0.85, qPrintable(QString::number(aspect)));
            } else {
                QVERIFY2(aspect > 0.85, qPrintable(QString::number(aspect)));  // the fan
            }
        }
    }
};

// QTEST_MAIN creates the application the widgets need and runs the private slots. The moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
