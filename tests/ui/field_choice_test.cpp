#include <QtTest>

#include "core/game.h"
#include "play/turn_play.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"

using namespace hana;

class FieldChoiceTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    // Waiting for one of slots 3 and 9: a click on slot 7 is stored but does not end the
    // wait; the click on slot 9 does.
    void onlyAFramedSlotEndsTheWait() {
        Game game;
        game.GameState = kStateChooseField;
        game.ChosenBafuda = -1;
        Form1 form;
        form.set_Form1(game);
        QObject::connect(&form, &Form1::BafudaClicked,
                         [&game](int slot) { BafudaClick(game, slot); });
        QtTable table(game, form);

        bool returned = false;
        int seenAfterThird = -2;
        QTimer::singleShot(20, [&] { QTest::mouseClick(form.Bafuda[7], Qt::LeftButton); });
        QTimer::singleShot(80, [&] {
            seenAfterThird = returned ? -3 : game.ChosenBafuda;
            QTest::mouseClick(form.Bafuda[9], Qt::LeftButton);
        });
        QCOMPARE(table.BafudaChoiceWait(3, 9), 9);
        returned = true;
        QCOMPARE(seenAfterThird, 7);
    }
};

QTEST_MAIN(FieldChoiceTest)
#include "field_choice_test.moc"
