#include "ui/sokudo.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "core/game.h"
#include "core/settings_port.h"
#include "modal.h"
#include "ui/fonts.h"

using namespace hana;

namespace {

// Remembers the speeds written, as the settings file would receive them.
class WrittenSpeeds : public SettingsStore {
  public:
    void OptionWrite(const Game&) override {}
    void DisplayWaitWrite(const Game& game) override { written.push_back(game.DisplayWait); }
    std::vector<double> written;
};

}  // namespace

class SokudoTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    void buttons_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shownAtOpen");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("written");
        QTest::newRow("O,K. takes the bar") << 0.5 << "Command1" << 50 << 1.2 << true;
        QTest::newRow("キャンセル keeps the speed") << 0.5 << "Command2" << 50 << 0.5 << false;
        // 0.29 x 100 is 28.999...: the bar shows the nearest whole number.
        QTest::newRow("rounded at open") << 0.29 << "Command2" << 29 << 0.29 << false;
    }

    void buttons() {
        QFETCH(double, start);
        QFETCH(QString, button);
        QFETCH(int, shownAtOpen);
        QFETCH(double, after);
        QFETCH(bool, written);
        Game game;
        game.DisplayWait = start;
        WrittenSpeeds settings;
        int atOpen = -1;
        QString labelAtOpen, labelAfterMove, title;
        QSize client;
        std::vector<int> range;
        test::AnswerModal([&](QWidget* modal) {
            title = modal->windowTitle();
            client = modal->size();
            auto* bar = modal->findChild<QScrollBar*>("HScroll1");
            auto* label = modal->findChild<QLabel*>("Label3");
            atOpen = bar->value();
            labelAtOpen = label->text();
            range = {bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep()};
            bar->setValue(120);
            labelAfterMove = label->text();
            QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        set_Sokudo(game, settings, nullptr);

        QCOMPARE(title, QStringLiteral("表示速度の設定"));
        QCOMPARE(client, QSize(260, 130));
        QCOMPARE(range, (std::vector<int>{0, 300, 1, 10}));
        QCOMPARE(atOpen, shownAtOpen);
        QCOMPARE(labelAtOpen, QString::number(shownAtOpen));
        QCOMPARE(labelAfterMove, QStringLiteral("120"));
        QCOMPARE(game.DisplayWait, after);
        QCOMPARE(settings.written, written ? std::vector<double>{after} : std::vector<double>{});
    }
};

QTEST_MAIN(SokudoTest)
#include "sokudo_test.moc"
