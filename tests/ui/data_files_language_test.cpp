// The data files do not depend on the language: Rule, Progress and Record written while
// the game speaks English hold the same bytes as when it speaks Japanese, and each reads
// back the same in the other language. The computer players' English names never reach
// a file; the player's name stays as typed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "lang/tr.h"
#include "saved_month.h"
#include "store/progress_file.h"
#include "store/record_file.h"
#include "store/rule_file.h"
#include "ui/language_install.h"

using namespace hana;

namespace {

void Use(Language language) {
    QVERIFY(InstallLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()), language));
}

// A game as the start-up names its players in the language in force.
Game Named() {
    Game game = test::SagePosition();
    game.PlayerNames = {"花子", Tr("Player", "助三郎"), Tr("Player", "格之進")};
    game.OneClickPlay = true;
    game.SortTefuda = true;
    game.DisplayWait = 0.35;
    return game;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three files written into `folder` from one game, as the program writes them.
std::map<QString, QByteArray> WriteAll(const QString& folder) {
    const std::string path = folder.toStdString();
    const Game game = Named();
    if (!QFile::copy(QStringLiteral(HANA_RULE_FILE), QDir(folder).filePath(kRuleFile))) return {};
    QFile::setPermissions(QDir(folder).filePath(kRuleFile), QFile::ReadOwner | QFile::WriteOwner);
    if (!PlayerNameWrite(path, game.PlayerNames[0]).ok() || !OptionWrite(path, game).ok() ||
        !DisplayWaitWrite(path, game).ok() || !ProgressSave(path, game).ok() ||
        !RecordWrite(path, game).ok())
        return {};
    std::map<QString, QByteArray> files;
    for (const char* name : {kRuleFile, kProgressFile, kRecordFile})
        files[QString::fromLatin1(name)] = Bytes(QDir(folder).filePath(QString::fromLatin1(name)));
    return files;
}

// What the program reads back from the folder in the language in force.
void ReadsAsWritten(const QString& folder) {
    const std::string path = folder.toStdString();
    const Game written = Named();
    QVERIFY(PlayerNameRead(path) == std::optional<std::string>("花子"));
    Game read;
    QVERIFY(OptionRead(path, read));
    QCOMPARE(read.OneClickPlay, written.OneClickPlay);
    QCOMPARE(read.SortTefuda, written.SortTefuda);
    QVERIFY(DisplayWaitRead(path) == std::optional<double>(written.DisplayWait));
    Game resumed = Named();
    resumed.Players = {};
    resumed.BafudaCode = {};
    QVERIFY(ProgressLoad(path, resumed).error.empty());
    for (int p = 0; p < kPlayers; ++p) {
        QCOMPARE(resumed.Players[p].Score, written.Players[p].Score);
        QVERIFY(resumed.Players[p].Tefuda == written.Players[p].Tefuda);
    }
    QVERIFY(resumed.BafudaCode == written.BafudaCode);
    QVERIFY(resumed.SanbonMonth == written.SanbonMonth);
    QVERIFY(RecordRead(path).has_value());
}

}  // namespace

class DataFilesLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Use(Language::Japanese); }

    void theSameBytesInEitherLanguage_data() {
        QTest::addColumn<bool>("englishFirst");
        QTest::newRow("written in English, read in Japanese") << true;
        QTest::newRow("written in Japanese, read in English") << false;
    }
    void theSameBytesInEitherLanguage() {
        QFETCH(bool, englishFirst);
        const Language first = englishFirst ? Language::English : Language::Japanese;
        const Language second = englishFirst ? Language::Japanese : Language::English;

        QTemporaryDir firstFolder;
        QTemporaryDir secondFolder;
        Use(first);
        QCOMPARE(Named().PlayerNames[1] == "助三郎", first == Language::Japanese);
        const auto written = WriteAll(firstFolder.path());
        QCOMPARE(written.size(), std::size_t{3});

        Use(second);
        ReadsAsWritten(firstFolder.path());
        QVERIFY(WriteAll(secondFolder.path()) == written);
    }
};

QTEST_MAIN(DataFilesLanguageTest)
#include "data_files_language_test.moc"
