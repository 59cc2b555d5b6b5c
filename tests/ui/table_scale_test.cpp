/*
 * Checks TableScaleApply, which reads the stored size from the Config file in a folder and turns
 * it into Qt's scale environment variables. Each data row writes a ConfigRecord to a fresh
 * temporary folder and may preset QT_SCALE_FACTOR. It then compares the returned scale with the
 * resulting QT_SCALE_FACTOR and QT_ENABLE_HIGHDPI_SCALING, and cleanup clears both variables.
 */
#include "ui/table_scale.h"

#include <QtTest>

#include "store/config_file.h"

using namespace hana;

class TableScaleTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every data row as well as every test. Without it, a factor set by one row would
    // look like the user's own preset to the next row.
    void cleanup() {
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    }

    // The size read from Config becomes Qt's scale; "follow the screen" and a scale the
    // user set in the environment leave Qt as it is.
    void configSizeBecomesQtsScale_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<int>("applied");
        QTest::addColumn<QByteArray>("factor");
        QTest::newRow("follow the screen") << 0 << QByteArray() << 0 << QByteArray();
        QTest::newRow("125 %") << 125 << QByteArray() << 125 << QByteArray("1.25");
        QTest::newRow("200 %") << 200 << QByteArray() << 200 << QByteArray("2");
        // Stored 150 with a preset of 1.75 returns 0 and keeps 1.75, so the environment takes
        // precedence over Config.
        QTest::newRow("the user's own") << 150 << QByteArray("1.75") << 0 << QByteArray("1.75");
    }

    void configSizeBecomesQtsScale() {
        QFETCH(int, stored);
        QFETCH(QByteArray, preset);
        QFETCH(int, applied);
        QFETCH(QByteArray, factor);
        QTemporaryDir folder;
        const std::string path = folder.path().toStdString();
        QVERIFY(ConfigWrite(path, ConfigRecord{ComLevel::Normal, true, stored}).ok());
        if (!preset.isEmpty()) qputenv("QT_SCALE_FACTOR", preset);
        QCOMPARE(TableScaleApply(path), applied);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
        // The high-DPI switch is set exactly when a scale was applied, so a return of 0 means it
        // stays unset.
        QCOMPARE(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"), applied != 0);
    }

    void missingConfigFollowsTheScreen() {
        QTemporaryDir folder;
        QCOMPARE(TableScaleApply(folder.path().toStdString()), 0);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    }
};

QTEST_MAIN(TableScaleTest)
#include "table_scale_test.moc"
