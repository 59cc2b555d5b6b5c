// What an assistive tool reads of the table and the small windows, at a table size of
// 150 %: roles, names, focusability and where on the screen each thing is.
#include <QAccessible>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "support/temp_folder.h"
#include "ui/accessible_place.h"
#include "ui/com_level_control.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"
#include "ui/sokudo.h"

using namespace hana;

namespace {

QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        InstallFonts();
        QCOMPARE(qApp->devicePixelRatio(), 1.5);  // set by main() below
    }

    // Card boxes are pictures, the hand cards buttons; the keys can focus every one.
    // Their places are in the screen's own pixels, scaled as the table is drawn.
    void cardBoxes() {
        Form1 form;
        form.set_Form1(Game{});
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const struct {
            FudaBox* box;
            QAccessible::Role role;
        } cases[] = {{form.myTefudas[0], QAccessible::Button},
                     {form.myTefudas[6], QAccessible::Button},
                     {form.Bafuda[3], QAccessible::Graphic},
                     {form.com1Tefudas[2], QAccessible::Graphic},
                     {form.Yamafuda, QAccessible::Graphic},
                     {form.ToriFudas[2], QAccessible::Graphic}};
        for (const auto& c : cases) {
            QAccessibleInterface* a = Of(c.box);
            QVERIFY(a != nullptr);
            QCOMPARE(a->role(), c.role);
            QVERIFY2(a->state().focusable, qPrintable(c.box->objectName()));
            const QPoint logical = c.box->mapToGlobal(QPoint(0, 0));
            const QPoint origin = c.box->screen()->geometry().topLeft();
            const QPoint native = origin + (logical - origin) * 1.5;
            QCOMPARE(a->rect(), QRect(native, c.box->size() * 1.5));
        }
    }

    // The arithmetic on a screen that does not start at 0, 0.
    void screenPixels() {
        QCOMPARE(ToScreenPixels(QRect(1300, 50, 60, 80), QPoint(1280, 0), 2.0),
                 QRect(1320, 100, 120, 160));
        QCOMPARE(ToScreenPixels(QRect(20, 355, 60, 80), QPoint(0, 0), 1.25),
                 QRect(25, 444, 75, 100));
    }

    // From the second month on, the dealer mark is the only sign of who deals: it has a
    // name, and the dealer's name label says so.
    void dealerIsNamed() {
        Form1 form;
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        form.set_Form1(game);
        form.SetOyaMarkShown(1, true);
        QCOMPARE(Of(form.OyaMark[1])->text(QAccessible::Name), QStringLiteral("親：助三郎"));
        QCOMPARE(Of(form.PlayerName[1])->text(QAccessible::Name), QStringLiteral("助三郎（親）"));
        form.SetOyaMarkShown(1, false);
        form.SetOyaMarkShown(2, true);
        QCOMPARE(Of(form.PlayerName[1])->text(QAccessible::Name), QStringLiteral("助三郎"));
        QCOMPARE(Of(form.PlayerName[2])->text(QAccessible::Name), QStringLiteral("格之進（親）"));
    }

    void speedBarIsNamed() {
        Game game;
        MemorySettings settings;
        Sokudo dialog(game, settings);
        auto* bar = dialog.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QCOMPARE(Of(bar)->text(QAccessible::Name), QStringLiteral("表示速度"));
    }

    // The hint's key is read as its key, not as a tab inside its name.
    void hintItemNameHasNoTab() {
        test::TempFolder folder;
        Game game;
        game.AppPath = folder.path();
        Form1 form;
        QtTable table(game, form);
        ComLevelControl control(form, table, game);
        QMenu* menu = form.menus[0];
        QAccessibleInterface* a = Of(menu);
        QString name;
        QString key;
        for (int i = 0; i < a->childCount(); ++i) {
            if (!a->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("ヒント")))
                continue;
            name = a->child(i)->text(QAccessible::Name);
            key = a->child(i)->text(QAccessible::Accelerator);
        }
        QVERIFY2(!name.isEmpty() && !name.contains(u'\t'), qPrintable(name));
        QCOMPARE(key, QStringLiteral("H"));
    }
};

int main(int argc, char** argv) {
    // The table at 150 %, as the settings' size or the user's own scale sets it.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
