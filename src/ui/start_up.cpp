#include "ui/start_up.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

#include "com/card_priority.h"
#include "lang/tr.h"
#include "store/config_file.h"
#include "store/data_folder.h"
#include "store/file_bytes.h"
#include "store/player_name.h"
#include "store/progress_file.h"
#include "store/record_file.h"
#include "store/rule_file.h"
#include "ui/form1.h"
#include "ui/text.h"

namespace hana {

namespace {

constexpr int kMinScreenWidth = 1000;
constexpr int kMinScreenHeight = 680;

// AppPath never ends with the separator; the root folder becomes the empty text.
std::string AppPathOf(std::string folder) {
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

// Every file the program writes with FileReplace, for the leftovers of killed writes.
constexpr const char* kDataFiles[] = {kProgressFile, kRuleFile, kRecordFile, kConfigFile};

StartUpResult Refused() {
    return {false, 1};
}

// The Part's message, and the file it could not find.
StartUpResult RuleMissing(StartUpDialogs& dialogs, const std::string& appPath) {
    dialogs.Message(Tr("Box", "エラー"),
                    Tr("FileError", kRuleMissingMessage) + "\n" + DataFilePath(appPath, kRuleFile),
                    BoxIcon::None);
    return Refused();
}

// A settings file too short for its record (emptied, cut, not a file at all) offers a
// fresh one, as the records room offers for a damaged statistics file: the options go
// back to the supplied ones and the name is asked again. False when the program ends.
bool RuleDamagedRestart(StartUpDialogs& dialogs, const std::string& appPath) {
    const std::string path = DataFilePath(appPath, kRuleFile);
    if (!dialogs.Ask(Tr("Box", "エラー"),
                     Arg(Tr("StartUp",
                            "設定ファイル「%1」が壊れているため、読み込めません。\n"
                            "設定を初めからやり直しますか？"
                            "（名前をもう一度入力します）"),
                         {path}))) {
        return false;
    }
    const auto fresh = RuleFreshBytes();
    if (const FileResult written = FileReplace(path, fresh); !written.ok()) {
        dialogs.Message(Tr("Box", "エラー"), written.error, BoxIcon::Stop);
        return false;
    }
    return true;
}

[[noreturn]] void FatalShow(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
    // Nothing may run after an impossibility: no saving, no handlers, no destructors.
    std::_Exit(1);
}

}  // namespace

void FatalBox(std::string_view message) {
    // The rules name the procedure after a fixed word; the word follows the language.
    QString text = Text(message);
    const QString prefix = QStringLiteral("エラー発生");
    if (text.startsWith(prefix))
        text.replace(0, prefix.size(), QCoreApplication::translate("StartUp", "エラー発生"));
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() != app->thread()) {
        // A box belongs to the window thread. A search thread hands the message over and
        // stops there; the window thread keeps its events running while it waits for a
        // search, so it shows the box and ends the program.
        QMetaObject::invokeMethod(
            app, [text] { FatalShow(text); }, Qt::QueuedConnection);
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    FatalShow(text);
}

void QtStartUpDialogs::Message(const std::string& title, const std::string& text, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    Text(title), Text(text), QMessageBox::Ok);
    box.exec();
}

bool QtStartUpDialogs::Ask(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, Text(title), Text(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtStartUpDialogs::AskName() {
    QInputDialog box;
    box.setWindowTitle(QCoreApplication::translate("StartUp", "名前の入力"));
    box.setLabelText(
        QCoreApplication::translate("StartUp",
                                    "ゲーム中に使用する名前を、漢字５文字以内で入力してください。\n"
                                    "ここで入力する名前は、後で変更できないので、"
                                    "良く考えた方がいいです。"));
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue().toStdString();
}

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::TryLock() {
    if (fd_ >= 0) return true;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

StartUpPlace ThisProgramPlace() {
    StartUpPlace place;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        place.screenWidth = screen->size().width();
        place.screenHeight = screen->size().height();
        place.screenScale = screen->devicePixelRatio();
    }
    place.programFolder = QCoreApplication::applicationDirPath().toStdString();
    const DataPlace data = DataPlaceChoose(place.programFolder, UserDataFolder());
    place.dataFolder = data.folder;
    place.suppliedRule = data.suppliedRule;
    return place;
}

std::string InstanceLockPath(const std::string& dataFolder) {
    return DataFilePath(AppPathOf(dataFolder), ".sumoraki.lock");
}

bool ScreenLargeEnough(int width, int height) {
    return width >= kMinScreenWidth && height >= kMinScreenHeight;
}

std::optional<std::string> NameEntry(StartUpDialogs& dialogs) {
    for (;;) {
        const std::string text = dialogs.AskName();
        if (text.empty()) return std::nullopt;
        const std::string name = NameTrim(text);
        switch (PlayerNameCheck(name)) {
            case NameProblem::None:
                return name;
            case NameProblem::Empty:
                break;
            case NameProblem::TooLong:
                dialogs.Message(Tr("Box", "注意"), Tr("StartUp", "５文字以内で入力してください。"),
                                BoxIcon::Stop);
                break;
            case NameProblem::Reserved:
                dialogs.Message(
                    Tr("Box", "謝罪"),
                    Tr("StartUp",
                       "申し訳ありませんが、「助三郎」｢格之進」は使えません。\n"
                       "これらは、コンピュータプレイヤーの名前として既に使われています。"),
                    BoxIcon::Stop);
                break;
            case NameProblem::Control:
                // The settings file keeps the name as a line: a line end would cut it.
                dialogs.Message(Tr("Box", "注意"),
                                Tr("StartUp",
                                   "この名前には、改行やタブなどの制御文字が含まれています。\n"
                                   "別の文字で入力してください。"),
                                BoxIcon::Stop);
                break;
            case NameProblem::NotEncodable:
                // The settings file could not give such a name back unchanged.
                dialogs.Message(Tr("Box", "注意"),
                                Tr("StartUp",
                                   "この名前には、使えない文字が含まれています。\n"
                                   "別の文字で入力してください。"),
                                BoxIcon::Stop);
                break;
        }
    }
}

StartUpResult StartUp(Game& game, Form1& form, InstanceLock& lock, const StartUpPlace& place,
                      StartUpDialogs& dialogs) {
    if (!ScreenLargeEnough(place.screenWidth, place.screenHeight)) {
        // A screen large enough in its own pixels is made too small by a scale: say so
        // rather than ask for a resolution the screen already has.
        const auto device = [&place](int size) {
            return static_cast<int>(std::floor(size * place.screenScale));
        };
        if (place.screenScale > 1 &&
            ScreenLargeEnough(device(place.screenWidth), device(place.screenHeight))) {
            dialogs.Message(Tr("Box", "謝罪"),
                            Tr("StartUp",
                               "大変申し訳ありませんが、画面の拡大率が大きすぎるため、表が画面に"
                               "収まりません。\n拡大率（QT_SCALE_FACTOR や画面の拡大設定）を"
                               "下げてください"),
                            BoxIcon::None);
        } else {
            dialogs.Message(Tr("Box", "謝罪"),
                            Tr("StartUp", "大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください"),
                            BoxIcon::None);
        }
        return Refused();
    }
    // Nothing is written anywhere else when the data folder cannot be made.
    if (const FileResult made = DataFolderMake(place.dataFolder); !made.ok()) {
        dialogs.Message(Tr("Box", "エラー"), made.error, BoxIcon::Stop);
        return Refused();
    }
    if (!FolderWritable(place.dataFolder)) {
        dialogs.Message(Tr("Box", "エラー"),
                        Arg(Tr("StartUp",
                               "データを保存するフォルダ「%1」に書き込めません。\n"
                               "フォルダへの書き込みが許可されているか確かめてください。"),
                            {place.dataFolder}),
                        BoxIcon::Stop);
        return Refused();
    }
    if (!lock.TryLock()) {
        dialogs.Message(Tr("Box", "注意"), Tr("StartUp", "すもらき for Win は複数起動できません。"),
                        BoxIcon::None);
        return Refused();
    }
    game.AppPath = AppPathOf(place.dataFolder);
    ReplaceLeftoversRemove(game.AppPath, kDataFiles);
    if (const FileResult copied = SuppliedRuleCopy({place.dataFolder, place.suppliedRule});
        !copied.ok()) {
        dialogs.Message(Tr("Box", "エラー"), copied.error, BoxIcon::Stop);
        return Refused();
    }

    std::optional<bool> firstRun = FirstRunRead(game.AppPath);
    if (!firstRun) {
        const std::string rule = DataFilePath(game.AppPath, kRuleFile);
        if (FileMissing(rule)) return RuleMissing(dialogs, game.AppPath);
        if (!RuleDamagedRestart(dialogs, game.AppPath)) return Refused();
        firstRun = FirstRunRead(game.AppPath);
        if (!firstRun) return RuleMissing(dialogs, game.AppPath);
    }
    std::string storedName;
    if (!*firstRun) {
        const std::optional<std::string> name = PlayerNameRead(game.AppPath);
        if (!name) return RuleMissing(dialogs, game.AppPath);
        storedName = NameTrim(*name);
    }
    // A stored line that is no name (damaged, or never written) is asked for again.
    if (*firstRun || PlayerNameCheck(storedName) != NameProblem::None) {
        const std::optional<std::string> name = NameEntry(dialogs);
        if (!name) return {false, 0};  // the player chose to stop
        game.PlayerNames[0] = *name;
        // A name that cannot be stored is asked again at the next start; this run goes on.
        FileResult written = PlayerNameWrite(game.AppPath, *name);
        if (written.ok() && *firstRun) written = FirstRunClear(game.AppPath);
        if (!written.ok()) dialogs.Message(Tr("Box", "エラー"), written.error, BoxIcon::Stop);
    } else {
        game.PlayerNames[0] = storedName;
    }
    game.PlayerNames[1] = Tr("Player", "助三郎");
    game.PlayerNames[2] = Tr("Player", "格之進");

    // A saved game that cannot be read stays offered, so that resuming says why.
    form.ResumeItem->setEnabled(ProgressCheck(game.AppPath));
    CardPriorityMake(game);

    if (!OptionRead(game.AppPath, game)) return RuleMissing(dialogs, game.AppPath);
    const std::optional<double> wait = DisplayWaitRead(game.AppPath);
    if (!wait) return RuleMissing(dialogs, game.AppPath);
    game.DisplayWait = *wait;

    form.set_Form1(game);
    game.GameState = kStateNoGame;
    return {true, 0};
}

}  // namespace hana
