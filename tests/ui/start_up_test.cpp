/*
 * Tests StartUp, which takes a Game, a Form1, an InstanceLock, a StartUpPlace and a
 * StartUpDialogs, and either shows the window or returns a false StartUpResult carrying an exit
 * code. ScriptedDialogs stands in for every box: it records messages and questions and answers the
 * name box from a list. Each case gets fresh Rule and Progress files in a TempFolder. Cases that
 * need a second process start this same executable with --hold-lock, --hold-data-lock or
 * --fatal-from-thread, which main handles before QTest runs. The last tests drive the real Qt name
 * box and error boxes through AnswerModal.
 */
#include "ui/start_up.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fatal.h"
#include "modal.h"
#include "store/data_folder.h"
#include "store/file_settings.h"
#include "store/rule_file.h"
#include "store/progress_file.h"
#include "support/env_set.h"
#include "support/temp_folder.h"
#include "ui/file_error_box.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/file_ports.h"

using namespace hana;

namespace {

// The Rule file as supplied, the starting point of most cases. Tests zero bytes 16 and 17, which a
// first run clears itself, and append a name line after the closing CRLF.
const std::vector<std::uint8_t> kShippedRule = {
    0x32, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, '\r', '\n'};

// Answers the name box from a list and remembers every message box.
class ScriptedDialogs final : public StartUpDialogs {
  public:
    // Once the queue is empty, every answer is an empty string, which StartUp treats as a
    // cancelled name box.
    explicit ScriptedDialogs(std::deque<std::string> names = {}) : names_(std::move(names)) {}
    void Message(const std::string& title, const std::string& text, BoxIcon icon) override {
        // Recorded as "title|text", with "|stop" added for the stop icon; the expected strings
        // below use the same shape.
        messages.push_back(title + "|" + text + (icon == BoxIcon::Stop ? "|stop" : ""));
    }
    // Records the question and gives the same fixed answer to all of them; it defaults to no.
    bool Ask(const std::string& title, const std::string& text) override {
        questions.push_back(title + "|" + text);
        return yes;
    }
    // Counted on every call, including after the list is used up, so asked is the number of times
    // the box came up.
    std::string AskName() override {
        ++asked;
        if (names_.empty()) return {};
        std::string name = names_.front();
        names_.pop_front();
        return name;
    }
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool yes = false;  // the answer to every question
    int asked = 0;

  private:
    std::deque<std::string> names_;
};

// A 1280 x 800 screen, one folder as both folders, no supplied Rule and the default scale. The
// refusal test builds its place by hand to vary these.
StartUpPlace PlaceIn(const test::TempFolder& folder) {
    return {1280, 800, folder.path(), folder.path(), {}};
}

using test::EnvSet;

// Every file under the folder, with its bytes, to show that nothing was written there.
std::map<std::string, std::vector<std::uint8_t>> Snapshot(const std::string& folder) {
    // Entries that are not regular files (folders, pipes) are kept under their path plus "/" with
    // no bytes, so a new folder changes the snapshot just as a new file does.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            files[entry.path().string() + "/"];
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = {std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
    }
    return files;
}

// Copies the bytes one for one with no decoding, so substr compares raw file bytes.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Each expected box below is in the "title|text|stop" form that ScriptedDialogs::Message records.
const std::string kTooLong = "注意|５文字以内で入力してください。|stop";
const std::string kReserved =
    "謝罪|申し訳ありませんが、「助三郎」｢格之進」は使えません。\n"
    "これらは、コンピュータプレイヤーの名前として既に使われています。|stop";
const std::string kNotEncodable =
    "注意|この名前には、使えない文字が含まれています。\n別の文字で入力してください。|stop";
const std::string kControl =
    "注意|この名前には、改行やタブなどの制御文字が含まれています。\n"
    "別の文字で入力してください。|stop";
// The Part's text, then the file it looked for (%1: the folder).
const std::string kMissing = "エラー|必要なファイルが見つかりません。\n%1/Rule";

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFonts(); }

    // Nine refused answers, then a good one. The names are trimmed before any check: "  格之進 " is
    // refused as reserved like "助三郎". The all-space answer is asked again with no message, so nine
    // refusals give eight messages. Any control character (CR, tab, 0x01, DEL) gives kControl.
    void nameEntryAsksUntilTheNameIsGood() {
        ScriptedDialogs dialogs(
            {"六文字の名前", "助三郎", "  格之進 ", "   ", "猫😀", "ab\rcd", "a\tb", "\x01", "a\x7F",
             "\u3000五文字名前  "});
        // The ideographic and ASCII spaces around the tenth answer are trimmed, leaving five
        // characters, which the length check accepts.
        QCOMPARE(NameEntry(dialogs), std::optional<std::string>("五文字名前"));
        QCOMPARE(dialogs.asked, 10);
        QCOMPARE(dialogs.messages,
                 (std::vector<std::string>{kTooLong, kReserved, kReserved, kNotEncodable,
                                           kControl, kControl, kControl, kControl}));
    }

    // First run: the Rule has no name line, so the name box comes up once and its trimmed answer
    // is stored.
    void firstRunStoresTheName() {
        test::TempFolder folder;
        folder.Write("Rule", kShippedRule);
        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs({"  ｹﾞｰﾑ名  "});
        QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(game.PlayerNames[0], std::string("ｹﾞｰﾑ名"));
        QCOMPARE(game.PlayerNames[2], std::string("格之進"));
        QCOMPARE(game.AppPath, folder.path());
        QCOMPARE(game.GameState, std::int16_t{kStateNoGame});
        QVERIFY(game.OneClickPlay && game.ShowBaWindow && game.SortTefuda);
        QCOMPARE(game.DisplayWait, 0.5);
        // The two computer players end up with different card priorities.
        QVERIFY(game.CardPriority[1] != game.CardPriority[2]);
        QVERIFY(form.isVisible());
        // No Progress file exists, so resume is disabled.
        QVERIFY(!form.ResumeItem->isEnabled());
        QCOMPARE(form.PlayerName[0]->text(), QStringLiteral("ｹﾞｰﾑ名"));

        const auto rule = folder.Read("Rule");
        // 28 bytes are the 20 supplied bytes plus a new line of eight bytes: the name in its
        // stored encoding and a CRLF.
        QCOMPARE(rule.size(), std::size_t{28});
        QCOMPARE(int(rule[16]) | int(rule[17]), 0);  // FirstRun cleared
        QCOMPARE(Text(rule).substr(20), std::string("\xB9\xDE\xB0\xD1\x96\xBC\r\n"));
    }

    // A later run: the first-run bytes are cleared and a name line with spaces around it is
    // appended. The name is read back trimmed and nothing is asked.
    void laterRunGreetsTheStoredNameAndOffersTheSavedGame() {
        test::TempFolder folder;
        auto rule = kShippedRule;
        rule[16] = rule[17] = 0;
        for (char c : std::string(" \x96\xBC\x91\x4F  \r\n")) rule.push_back(std::uint8_t(c));
        folder.Write("Rule", rule);
        // A Progress file of the expected size, with its first two bytes set, is enough for resume
        // to be offered.
        std::vector<std::uint8_t> progress(kProgressFileSize, 0);
        progress[0] = progress[1] = 0xFF;
        folder.Write("Progress", progress);

        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs;
        QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QCOMPARE(dialogs.asked, 0);
        QCOMPARE(game.PlayerNames[0], std::string("名前"));
        QVERIFY(form.ResumeItem->isEnabled());
        // A start that only reads a good name leaves Rule byte for byte as it was.
        QCOMPARE(folder.Read("Rule"), rule);
    }

    // A last line that is no name is asked for again, as on a first run; the new name is
    // read back at the next start without a question.
    void damagedStoredNameIsAskedAgain_data() {
        // Each tail replaces everything from byte 18 and brings its own CRLF. The name line is
        // refused when it is followed by more data (one NUL or megabytes), when it is empty, too
        // long, or holds a tab, when it is not valid in the stored encoding, or when it is a
        // computer's name.
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("NUL appended") << QByteArray("\r\n\x96\xBC\r\n\0", 7);
        QTest::newRow("eight NULs") << QByteArray("\r\n\0\0\0\0\0\0\0\0", 10);
        QTest::newRow("empty last line") << QByteArray("\r\nab\r\n\r\n");
        QTest::newRow("too long") << QByteArray("\r\nabcdef\r\n");
        QTest::newRow("tab") << QByteArray("\r\na\tb\r\n");
        QTest::newRow("not Shift-JIS") << QByteArray("\r\n\x81\r\n");
        QTest::newRow("a computer's name") << QByteArray("\r\n\x8F\x95\x8E\x4F\x98\x59\r\n");
        QTest::newRow("megabytes appended") << QByteArray("\r\nab\r\n") + QByteArray(4 << 20, 'x');
    }

    void damagedStoredNameIsAskedAgain() {
        QFETCH(QByteArray, tail);
        test::TempFolder folder;
        auto rule = kShippedRule;
        rule[16] = rule[17] = 0;
        // Cuts the supplied CRLF so that the tail alone decides what follows the record.
        rule.resize(18);
        rule.insert(rule.end(), tail.begin(), tail.end());
        folder.Write("Rule", rule);
        {
            Game game;
            Form1 form;
            InstanceLock lock(folder.File("lock"));
            ScriptedDialogs dialogs({"名人"});
            QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
            QCOMPARE(dialogs.asked, 1);
            QCOMPARE(game.PlayerNames[0], std::string("名人"));
        }
        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs;
        QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QCOMPARE(dialogs.asked, 0);
        QCOMPARE(game.PlayerNames[0], std::string("名人"));
        // Rewriting the name does not turn first run back on.
        QCOMPARE(folder.Read("Rule")[16], std::uint8_t{0});
    }

    // Cancelling the repeated question ends the program and leaves the file alone.
    void damagedStoredNameCancelledWritesNothing() {
        test::TempFolder folder;
        auto rule = kShippedRule;
        rule[16] = rule[17] = 0;
        // A lone NUL after the record is no name line. With no answers queued, the name box is
        // cancelled.
        rule.push_back(0);
        folder.Write("Rule", rule);
        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs;
        QVERIFY(!StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QCOMPARE(dialogs.asked, 1);
        // The cancelled start leaves the damaged Rule exactly as it was.
        QCOMPARE(folder.Read("Rule"), rule);
    }

    // A saved game that is there but cannot be read stays offered; resuming says so and
    // leaves the game idle, and a new game warns of it first. A folder in its place cannot
    // be read even by root; a file of mode 000 only by an ordinary user.
    void unreadableSavedGameIsOfferedAndReported_data() {
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("a folder") << true;
        QTest::newRow("mode 000") << false;
    }

    void unreadableSavedGameIsOfferedAndReported() {
        QFETCH(bool, asFolder);
        // Root reads a file of mode 000, so only the folder row can run for root.
        if (!asFolder && ::geteuid() == 0) QSKIP("root reads a file of mode 000");
        test::TempFolder folder;
        auto rule = kShippedRule;
        rule[16] = rule[17] = 0;
        rule.insert(rule.end(), {'a', 'b', '\r', '\n'});
        folder.Write("Rule", rule);
        if (asFolder) {
            std::filesystem::create_directory(folder.File("Progress"));
        } else {
            folder.Write("Progress", std::vector<std::uint8_t>(kProgressFileSize, 0xFF));
            ::chmod(folder.File("Progress").c_str(), 0);
        }
        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs;
        QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QVERIFY(form.ResumeItem->isEnabled());

        FileProgress progress(folder.path());
        // ProgressCheck sees that the file is there even though it cannot be read, so a new game
        // still warns first.
        QVERIFY(progress.ProgressCheck());  // the new game's saved-data warning comes
        QCOMPARE(progress.ProgressLoad(game), std::string(kProgressUnreadableMessage));
        // The failed load leaves the game with no game in progress.
        QCOMPARE(game.GameState, std::int16_t{kStateNoGame});
    }

    // The rows bracket the screen limits: 1000 x 680 passes the screen check in the last two rows,
    // and 999 wide or 679 high is refused. Width and height are the sizes after scaling. At 1.5,
    // 683 x 384 is about 1024 x 576 before scaling, too low in itself, so the plain resolution
    // message is expected rather than the scale one. Only a cancelled name box ends with 0 and
    // shows nothing.
    void refusalsEndBeforeAnyWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<QString>("message");
        const QString small = QString::fromStdString(
            "謝罪|大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください");
        const QString scaled = QString::fromStdString(
            "謝罪|大変申し訳ありませんが、画面の拡大率が大きすぎるため、表が画面に収まりません。\n"
            "拡大率（QT_SCALE_FACTOR や画面の拡大設定）を下げてください");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("screen too low") << 1024 << 679 << true << small << 1.0 << 1;
        QTest::newRow("screen too narrow") << 999 << 768 << true << small << 1.0 << 1;
        // 1280 x 800 at 1.5 leaves 853 x 533 for the table.
        QTest::newRow("scale too large") << 853 << 533 << true << scaled << 1.5 << 1;
        QTest::newRow("scale on a small screen") << 683 << 384 << true << small << 1.5 << 1;
        QTest::newRow("settings file missing")
            << 1000 << 680 << false << QString::fromStdString(kMissing) << 1.0 << 1;
        QTest::newRow("name entry cancelled") << 1000 << 680 << true << QString() << 1.0 << 0;
    }

    void refusalsEndBeforeAnyWindow() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, rule);
        QFETCH(QString, message);
        QFETCH(double, scale);
        QFETCH(int, exitCode);
        test::TempFolder folder;
        if (rule) folder.Write("Rule", kShippedRule);
        Game game;
        Form1 form;
        InstanceLock lock(folder.File("lock"));
        ScriptedDialogs dialogs;  // cancels the name box
        const StartUpResult result = StartUp(
            game, form, lock, {width, height, folder.path(), folder.path(), {}, scale}, dialogs);
        QVERIFY(!result);
        QCOMPARE(result.exitCode, exitCode);
        // Every refusal comes before the window is shown.
        QVERIFY(!form.isVisible());
        message.replace(QStringLiteral("%1"), QString::fromStdString(folder.path()));
        const std::vector<std::string> expected =
            message.isEmpty() ? std::vector<std::string>{}
                              : std::vector<std::string>{message.toStdString()};
        QCOMPARE(dialogs.messages, expected);
        // No refusal writes to Rule.
        if (rule) QCOMPARE(folder.Read("Rule"), kShippedRule);  // nothing written
    }

    // A settings file that is there but too short for its record, or no file at all,
    // names itself and offers to start afresh: いいえ ends (status 1) and leaves it as it
    // is; はい writes the supplied settings and asks the name again.
    void damagedSettingsFileOffersAFreshStart() {
        // The three damaged forms of Rule are an empty file, a file cut 10 bytes into the record,
        // and a FIFO. A plain open of a FIFO for reading waits for a writer, so the start must
        // report it instead of hanging. Each form runs twice, once with no and once with yes.
        const std::pair<const char*, std::function<void(const test::TempFolder&)>> cases[] = {
            {"empty", [](const test::TempFolder& f) { f.Write("Rule", {}); }},
            {"cut inside the record",
             [](const test::TempFolder& f) {
                 f.Write("Rule", {kShippedRule.begin(), kShippedRule.begin() + 10});
             }},
            {"a named pipe",
             [](const test::TempFolder& f) { QCOMPARE(::mkfifo(f.File("Rule").c_str(), 0600), 0); }},
        };
        for (const auto& [name, damage] : cases) {
            for (const bool yes : {false, true}) {
                test::TempFolder folder;
                damage(folder);
                Game game;
                Form1 form;
                InstanceLock lock(folder.File("lock"));
                ScriptedDialogs dialogs({"名人"});
                dialogs.yes = yes;
                const StartUpResult result = StartUp(game, form, lock, PlaceIn(folder), dialogs);
                QCOMPARE(dialogs.questions.size(), std::size_t{1});
                // The question names the full path of Rule.
                QVERIFY2(dialogs.questions[0].find(folder.File("Rule")) != std::string::npos, name);
                if (!yes) {
                    QVERIFY2(!result, name);
                    QCOMPARE(result.exitCode, 1);
                    QCOMPARE(dialogs.asked, 0);
                    continue;
                }
                QVERIFY2(result, name);
                QCOMPARE(dialogs.asked, 1);
                QCOMPARE(game.PlayerNames[0], std::string("名人"));
                auto expected = kShippedRule;
                expected[16] = expected[17] = 0;  // the name entered
                const std::string line = "\x96\xbc\x90\x6c\r\n";  // 名人 in code page 932
                expected.insert(expected.end(), line.begin(), line.end());
                QCOMPARE(folder.Read("Rule"), expected);
            }
        }
    }

    // A data folder the program may not write to is named, not taken for a second copy.
    void unwritableDataFolderIsNamed() {
        test::TempFolder folder;
        folder.Write("Rule", kShippedRule);
        // Removing owner write makes any file creation in the data folder fail. This includes the
        // lock, which could otherwise be mistaken for one held by another copy.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        Game game;
        Form1 form;
        InstanceLock lock(InstanceLockPath(folder.path()));
        ScriptedDialogs dialogs({"名人"});
        const StartUpResult result = StartUp(game, form, lock, PlaceIn(folder), dialogs);
        // Write permission is restored before any check, so the temporary folder can still be
        // removed when a check fails.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        QVERIFY(!result);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(dialogs.messages,
                 std::vector<std::string>{"エラー|データを保存するフォルダ「" + folder.path() +
                                          "」に書き込めません。\n"
                                          "フォルダへの書き込みが許可されているか確かめてください。|stop"});
    }

    // A second copy is refused while the first runs; once the first is killed its lock
    // no longer blocks a start.
    void secondInstanceRefusedUntilTheFirstDies() {
        test::TempFolder folder;
        folder.Write("Rule", kShippedRule);
        // A write killed before its rename left this; only the lock's holder may remove it.
        folder.Write(".Progress.a1B2c3", {1});
        const std::string lockPath = folder.File("lock");
        QProcess first;
        // The same executable runs in --hold-lock mode. Its "locked" line shows that it holds the
        // lock before this process tries.
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--hold-lock"), QString::fromStdString(lockPath)});
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("locked"));

        {
            Game game;
            Form1 form;
            InstanceLock lock(lockPath);
            ScriptedDialogs dialogs;
            QVERIFY(!StartUp(game, form, lock, PlaceIn(folder), dialogs));
            QCOMPARE(dialogs.messages,
                     std::vector<std::string>{"注意|すもらき for Win は複数起動できません。"});
            QVERIFY(std::filesystem::exists(folder.File(".Progress.a1B2c3")));
        }

        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
        // The lock file outlives the killed holder. The start below succeeds anyway, so a file
        // that merely exists does not block.
        QVERIFY(std::filesystem::exists(lockPath));  // left behind by the killed run

        Game game;
        Form1 form;
        InstanceLock lock(lockPath);
        ScriptedDialogs dialogs({"名人"});
        QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(!std::filesystem::exists(folder.File(".Progress.a1B2c3")));
    }

    void fatalOnASearchThreadShownByTheWindowThread() {
        QProcess child;
        // A child in --fatal-from-thread mode raises the fatal error on another thread. Its output
        // tells which thread the box was made on, and the expected exit is a normal one with code
        // 1.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fatal-from-thread")});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("window-thread エラー発生"));
    }

    // One installed copy, two users: each gets the supplied Rule copied into the data folder
    // under their own home, asks for a name there once, and never sees the other's files.
    void installedCopyKeepsEachUsersFilesInTheirOwnFolder() {
        test::TempFolder root;
        const std::string bin = root.File("usr/bin");
        // The Rule goes where an installed copy keeps its shared data, next to usr/bin. The bin
        // folder is made read-only, and the snapshot shows afterwards that nothing under usr
        // changed.
        const std::string share = InstalledDataFolder(bin);
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(share);
        std::ofstream(share + "/Rule", std::ios::binary)
            .write(reinterpret_cast<const char*>(kShippedRule.data()), kShippedRule.size());
        std::filesystem::permissions(bin, std::filesystem::perms(0555));
        const auto installedBefore = Snapshot(root.File("usr"));

        // Each start points XDG_DATA_HOME at one user's share folder. DataPlaceChoose then picks
        // the data folder and the supplied Rule to copy, as the program does.
        const auto start = [&](const std::string& home, std::deque<std::string> names) {
            EnvSet xdg("XDG_DATA_HOME", home);
            const DataPlace data = DataPlaceChoose(bin, UserDataFolder());
            Game game;
            Form1 form;
            InstanceLock lock(InstanceLockPath(data.folder));
            ScriptedDialogs dialogs(std::move(names));
            const bool started = static_cast<bool>(
                StartUp(game, form, lock, {1280, 800, bin, data.folder, data.suppliedRule}, dialogs));
            return std::make_tuple(started, game.AppPath, game.PlayerNames[0], dialogs.asked);
        };
        const std::string homeA = root.File("a/share"), homeB = root.File("b/share");
        // A user's first start copies Rule into home/sumoraki and asks the name once; the fourth
        // field counts the name boxes.
        QCOMPARE(start(homeA, {"一郎"}), std::make_tuple(true, homeA + "/sumoraki",
                                                          std::string("一郎"), 1));
        QCOMPARE(start(homeB, {"花子"}), std::make_tuple(true, homeB + "/sumoraki",
                                                          std::string("花子"), 1));
        // Later starts find each user's own name without asking.
        QCOMPARE(start(homeA, {}), std::make_tuple(true, homeA + "/sumoraki",
                                                    std::string("一郎"), 0));
        // The second user's name can be read from their own folder without starting.
        QCOMPARE(PlayerNameRead(homeB + "/sumoraki"), std::optional<std::string>("花子"));
        QCOMPARE(Snapshot(root.File("usr")), installedBefore);  // the installed copy untouched
    }

    // A data folder that cannot be made ends the start with a clear error, and nothing is
    // written anywhere else instead.
    void dataFolderThatCannotBeMadeEndsTheProgram() {
        test::TempFolder program, home;
        program.Write("Rule", kShippedRule);
        // A plain file named share makes share/sumoraki impossible to create.
        home.Write("share", {});  // a plain file where the data folder's parent should be
        const auto before = Snapshot(program.path());
        const std::string folder = home.File("share/sumoraki");
        Game game;
        Form1 form;
        InstanceLock lock(InstanceLockPath(folder));
        ScriptedDialogs dialogs({"名人"});
        QVERIFY(!StartUp(game, form, lock,
                         {1280, 800, program.path(), folder, program.File("Rule")}, dialogs));
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QVERIFY(dialogs.messages[0].starts_with("エラー|データを保存するフォルダ「" + folder));
        QCOMPARE(dialogs.asked, 0);
        QVERIFY(!form.isVisible());
        QCOMPARE(Snapshot(program.path()), before);
        // The home folder still holds only the plain file; no data folder or lock was made beside
        // it.
        QCOMPARE(Snapshot(home.path()).size(), std::size_t{1});
    }

    // The lock lives in the data folder: two programs with different temporary folders
    // still meet there, and a temporary folder that does not exist is no obstacle.
    void instanceLockIgnoresTheTemporaryFolder() {
        test::TempFolder folder, otherTemp;
        folder.Write("Rule", kShippedRule);
        // TMPDIR names a folder that does not exist, yet the first start succeeds because the lock
        // is not put there.
        EnvSet noTemp("TMPDIR", folder.File("no-such-temp"));
        {
            Game game;
            Form1 form;
            // The inner start's lock is released at the end of its scope, before the child below
            // takes it.
            InstanceLock lock(InstanceLockPath(folder.path()));
            ScriptedDialogs dialogs({"名人"});
            QVERIFY(StartUp(game, form, lock, PlaceIn(folder), dialogs));
            QVERIFY(dialogs.messages.empty());
        }

        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets a different, existing TMPDIR. It still finds the same lock through
        // InstanceLockPath of the data folder.
        env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(otherTemp.path()));
        first.setProcessEnvironment(env);
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--hold-data-lock"), QString::fromStdString(folder.path())});
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("locked"));
        Game game;
        Form1 form;
        InstanceLock lock(InstanceLockPath(folder.path()));
        ScriptedDialogs dialogs;
        QVERIFY(!StartUp(game, form, lock, PlaceIn(folder), dialogs));
        QCOMPARE(dialogs.messages,
                 std::vector<std::string>{"注意|すもらき for Win は複数起動できません。"});
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
    }

    // The real name box hands back the text as typed, spaces included; trimming is left to
    // NameEntry. Rejecting the box gives an empty string, the same answer ScriptedDialogs gives
    // once its names run out.
    void nameBoxAsksWithItsTitleAndPrompt() {
        QString title, prompt;
        test::AnswerModal([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            title = box->windowTitle();
            prompt = box->labelText();
            box->findChild<QLineEdit*>()->setText(QStringLiteral(" 名人 "));
            box->accept();
        });
        QtStartUpDialogs dialogs;
        QCOMPARE(dialogs.AskName(), std::string(" 名人 "));
        QCOMPARE(title, QStringLiteral("名前の入力"));
        QVERIFY(prompt.startsWith(
            QStringLiteral("ゲーム中に使用する名前を、漢字５文字以内で入力してください。\n")));

        test::AnswerModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QCOMPARE(dialogs.AskName(), std::string());
    }

    // A file that cannot be written shows why and the program goes on with the old file.
    void failedWritesShowAnErrorAndGoOn() {
        test::TempFolder folder;
        // AppPath points into a folder that does not exist, so every save, load and settings write
        // fails.
        const std::string gone = folder.File("gone");  // no such folder
        Game game;
        game.AppPath = gone;
        game.TukiNo = 3;

        std::vector<QString> titles;
        const auto answer = [&titles](QWidget* modal) {
            titles.push_back(modal->windowTitle());
            qobject_cast<QMessageBox*>(modal)->accept();
        };
        // The saved game goes through the same file port and error box as the game menu.
        FileProgress progress(gone);
        const std::string saveError = progress.ProgressSave(game);
        QVERIFY(!saveError.empty());
        // Each error box is a separate modal, so an answer is registered before each call that
        // opens one.
        test::AnswerModal(answer);
        FileErrorBox(nullptr, saveError);
        const std::string loadError = progress.ProgressLoad(game);
        QVERIFY(!loadError.empty());
        test::AnswerModal(answer);
        FileErrorBox(nullptr, loadError);
        // The failed load leaves the month as it was.
        QCOMPARE(game.TukiNo, std::int16_t{3});

        // FileSettings reports through the callback it was given. Here that callback opens the
        // same error box, which gives the third entry in titles.
        FileSettings settings(gone, [](const std::string& m) { FileErrorBox(nullptr, m); });
        test::AnswerModal(answer);
        settings.OptionWrite(game);
        QCOMPARE(titles, (std::vector<QString>(3, QStringLiteral("エラー"))));
    }
};

int main(int argc, char** argv) {
    // The first program of the single-instance test: takes the lock and waits to be killed.
    // The same for the data folder's own lock, found as the program finds it.
    if (argc == 3 && (std::string(argv[1]) == "--hold-lock" ||
                      std::string(argv[1]) == "--hold-data-lock")) {
        QCoreApplication app(argc, argv);
        // --hold-lock takes the exact path given. --hold-data-lock derives the lock from a data
        // folder through InstanceLockPath, as StartUp's callers do.
        InstanceLock lock(std::string(argv[1]) == "--hold-lock" ? std::string(argv[2])
                                                                : InstanceLockPath(argv[2]));
        // A failed TryLock exits without printing "locked", so the parent's wait for output fails
        // instead of going on as if the lock were held.
        if (!lock.TryLock()) return 1;
        std::printf("locked\n");
        std::fflush(stdout);
        // Waits until the parent sends SIGKILL, so nothing in this process releases or removes the
        // lock file.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // An impossibility met on a search thread: the box must come up on the window thread
    // (a widget made on another thread crashes), and the program ends with code 1.
    if (argc == 2 && std::string(argv[1]) == "--fatal-from-thread") {
        QApplication app(argc, argv);
        // FatalBox is installed as the handler that Fatal calls.
        SetFatalHandler(FatalBox);
        QTimer answer;
        // Polls every 10 ms for the modal message box. It prints whether the box belongs to the
        // application's thread and what it says, then presses OK so the program can end.
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                const bool windowThread = box->thread() == qApp->thread();
                std::printf("%s %s\n", windowThread ? "window-thread" : "other-thread",
                            box->text().toUtf8().constData());
                std::fflush(stdout);
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(10);
        // Fatal is called from a detached thread while the event loop runs on the main thread.
        std::thread search([] { Fatal("エラー発生"); });
        search.detach();
        return app.exec();
    }
    // With no special argument, runs the test class normally.
    QApplication app(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_up_test.moc"
