// The real program is killed in the middle of a game and started again: the next start
// offers the game, and accepting it shows the table as it stood at the human's last
// decision. The program runs offscreen with its data in a folder of the test's own
// (an installed layout, so the data go to XDG_DATA_HOME), played from inside by a small
// driver library it loads; the test waits on the lines the driver prints.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "com/card_priority.h"
#include "records/kifu_folder.h"
#include "records/kifu_resume.h"
#include "store/rule_file.h"

using namespace hana;

class KillResumeTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir root_;

    QProcess* Start(const QString& mode) {
        auto* program = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Offscreen's own screen is smaller than the table needs.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + root_.filePath(QStringLiteral("screen.json")));
        env.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_DRIVER_LIBRARY));
        env.insert(QStringLiteral("KILL_DRIVER"), mode);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The driver reads the table in Japanese.
        program->start(root_.filePath(QStringLiteral("bin/sumoraki")), {QStringLiteral("--lang"), QStringLiteral("ja")});
        return program;
    }

    // The next line the driver prints that starts with `prefix`; waits for the program.
    static QString Line(QProcess& program, const QString& prefix) {
        for (;;) {
            while (program.canReadLine()) {
                const QString line = QString::fromUtf8(program.readLine()).trimmed();
                if (line.startsWith(prefix)) return line;
            }
            if (!program.waitForReadyRead(120000)) return QStringLiteral("(program ended: ") +
                                                          QString::number(program.exitCode()) + QStringLiteral(")");
        }
    }

  private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QDir dir(root_.path());
        QVERIFY(dir.mkpath(QStringLiteral("bin")) && dir.mkpath(QStringLiteral("share/games/sumoraki")) &&
                dir.mkpath(QStringLiteral("home")) && dir.mkpath(QStringLiteral("data")));
        QVERIFY(QFile::copy(QStringLiteral(SUMORAKI_PROGRAM), root_.filePath(QStringLiteral("bin/sumoraki"))));
        QVERIFY(QFile::copy(QStringLiteral(SUMORAKI_RULE), root_.filePath(QStringLiteral("share/games/sumoraki/Rule"))));
        // The player's own settings: the table without pauses, so the test plays quickly.
        const QString data = root_.filePath(QStringLiteral("data/sumoraki"));
        QVERIFY(dir.mkpath(data));
        QVERIFY(QFile::copy(QStringLiteral(SUMORAKI_RULE), data + QStringLiteral("/Rule")));
        QFile::setPermissions(data + QStringLiteral("/Rule"), QFile::ReadOwner | QFile::WriteOwner);
        Game fast;
        fast.DisplayWait = 0;
        QVERIFY(DisplayWaitWrite(data.toStdString(), fast).ok());
        QFile screen(root_.filePath(QStringLiteral("screen.json")));
        QVERIFY(screen.open(QIODevice::WriteOnly));
        screen.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 800}]})");
    }

    void AKilledGameIsOfferedAtItsLastDecision() {
        // Into the second month: the first month's result window answered on the way.
        QProcess* first = Start(QStringLiteral("play:12"));
        const QString before = Line(*first, QStringLiteral("table "));
        QCOMPARE(Line(*first, QStringLiteral("ready")), QStringLiteral("ready"));
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(60000));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);

        // The record ends unfinished and replays through the rules to the human's turn.
        const std::string data = root_.filePath(QStringLiteral("data/sumoraki")).toStdString();
        Game setup;
        CardPriorityMake(setup);
        QVERIFY(KifuUnfinished(KifuFolderOf(data), setup).has_value());

        QProcess* second = Start(QStringLiteral("accept"));
        QCOMPARE(Line(*second, QStringLiteral("offer")), QStringLiteral("offer"));
        const QString after = Line(*second, QStringLiteral("table "));
        QCOMPARE(after, before);
        QVERIFY(second->waitForFinished(60000));
    }
};

QTEST_MAIN(KillResumeTest)
#include "kill_resume_test.moc"
