// The English translation is complete: lupdate, run on the sources into a copy of the
// translation file, finds no text without a finished English, and no English that names a
// placeholder (%1) its Japanese does not have, or drops one it has. lrelease, run on that
// copy, reports every text finished.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message from the .ts file, tagged with the context name it sits under. The type holds the
// translation element's type attribute and is empty when the translation is finished.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "", "unfinished", "vanished", "obsolete"
};

// Streams the XML and remembers the latest context name. A message is added only when its
// translation element is read, so a message without one is dropped. A file that cannot be opened
// gives an empty list, which everyTextHasAFinishedEnglish rejects through its size check.
QList<Message> ReadTs(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Clears source and translation so nothing carries over from the previous message.
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    // Matches %1, %2, %10 and so on. Because the result is a set, order and repeats are ignored,
    // so "%1 and %1" compares equal to "%1".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

struct Run {
    int exitCode = -1;
    QString output;
};

// Runs a tool with its output and errors merged. A tool that fails to start or runs past two
// minutes yields exit code -1 and empty output, which fails the exit-code checks.
Run Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString ts_;

  private slots:
    // Works on a copy so that lupdate's rewrite never touches the build's file. The copy is made
    // owner-writable because lupdate must write to it.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        ts_ = folder_.filePath(QStringLiteral("sumoraki_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(HANA_TS_FILE), ts_));
        QFile::setPermissions(ts_, QFile::ReadOwner | QFile::WriteOwner);
        // The build passes the lupdate options as one |-separated string; the source folder and
        // the -ts target are appended after them.
        QStringList arguments = QStringLiteral(HANA_LUPDATE_OPTIONS).split(u'|');
        arguments << QStringLiteral(HANA_SOURCE_DIR) << QStringLiteral("-ts") << ts_;
        const Run lupdate = Tool(QStringLiteral(HANA_LUPDATE), arguments);
        QVERIFY2(lupdate.exitCode == 0, qPrintable(lupdate.output));
    }

    void everyTextHasAFinishedEnglish() {
        const QList<Message> messages = ReadTs(ts_);
        // Requiring more than 200 messages keeps an unread or empty file from passing with nothing
        // to check.
        QVERIFY(messages.size() > 200);
        QStringList missing;
        for (const Message& m : messages) {
            // Vanished and obsolete entries are skipped, since they no longer belong to any text
            // in the sources.
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                continue;
            if (m.type == QLatin1String("unfinished") || m.translation.isEmpty())
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("translate these (translations/english.py):\n") +
                            missing.join(u'\n')));
    }

    void placeholdersMatchTheSource() {
        QStringList wrong;
        for (const Message& m : ReadTs(ts_)) {
            // Empty translations are already reported by the previous test, so only filled ones
            // are compared here.
            if (m.translation.isEmpty()) continue;
            if (Placeholders(m.translation) != Placeholders(m.source))
                wrong << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" -> ") +
                             m.translation;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Qt's own count, as the build's lrelease step sees the file.
    void lreleaseReportsNothingUnfinished() {
        const Run lrelease =
            Tool(QStringLiteral(HANA_LRELEASE),
                 {ts_, QStringLiteral("-qm"), folder_.filePath(QStringLiteral("check.qm"))});
        QCOMPARE(lrelease.exitCode, 0);
        // Parses lrelease's summary line, where group 2 is the finished count and group 3 the
        // unfinished count.
        const QRegularExpression report(
            QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) "
                           "unfinished\\)"));
        const auto match = report.match(lrelease.output);
        QVERIFY2(match.hasMatch(), qPrintable(lrelease.output));
        QCOMPARE(match.captured(3).toInt(), 0);
        QVERIFY(match.captured(2).toInt() > 200);
        // Any "Ignored" in the output fails the test and prints the full output.
        QVERIFY2(!lrelease.output.contains(QStringLiteral("Ignored")), qPrintable(lrelease.output));
    }
};

QTEST_GUILESS_MAIN(TranslationTest)
#include "translation_test.moc"
