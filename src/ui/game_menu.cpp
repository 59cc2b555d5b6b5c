#include "ui/game_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <unistd.h>

#include "play/dekiyaku.h"
#include "play/turn_news.h"
#include "teyaku/teyaku_settle.h"
#include "ui/file_error_box.h"
#include "ui/form1.h"
#include "ui/text.h"

namespace hana {

namespace {

constexpr int kLastMonth = 12;

bool Warning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("GameMenu", "注意"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

bool QtMenuDialogs::SavedDataWarning() {
    return Warning(&form_,
                   QCoreApplication::translate("GameMenu",
                                               "保存されたゲームのデータがあります。\n"
                                               "OKを選択すると、保存されたデータを破棄して、"
                                               "新しいゲームを行います。\nよろしいですか？"));
}

bool QtMenuDialogs::RunningGameWarning() {
    return Warning(
        &form_, QCoreApplication::translate("GameMenu",
                                            "現在ゲームが進行中です。\n"
                                            "OKを選択すると、このゲームに関するデータをすべて破棄"
                                            "して、新しいゲームを行います。\nよろしいですか？"));
}

SaveAnswer QtMenuDialogs::SaveQuestion() {
    QMessageBox box(
        QMessageBox::Warning, QCoreApplication::translate("GameMenu", "注意"),
        QCoreApplication::translate("GameMenu",
                                    "現在ゲームが進行中です。\n"
                                    "はいを選択すると、このゲームを保存して終了します。\n"
                                    "いいえを選択すると、保存せずに終了します。"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &form_);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return SaveAnswer::Yes;
        case QMessageBox::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
    }
}

void QtMenuDialogs::SetResumeItemEnabled(bool enabled) {
    form_.ResumeItem->setEnabled(enabled);
}

void QtMenuDialogs::FileError(const std::string& text) {
    FileErrorBox(&form_, text);
}

std::string GameResumeSteps::NewDekiyakuNames(const Game& game, int player) {
    return hana::NewDekiyakuNames(game, player);
}

void GameResumeSteps::TeyakuRestore(Game& game, Table& table) {
    hana::TeyakuRestore(game, table);
}

GameMenu::GameMenu(Form1& form, Game& game, Table& table, ProgressFile& progress,
                   ResumeSteps& steps, std::function<void()> newGame)
    : QObject(&form),
      form_(form),
      game_(game),
      table_(table),
      progress_(progress),
      steps_(steps),
      newGame_(std::move(newGame)),
      dialogs_(form) {
    form_.NewGameItem->setEnabled(true);
    connect(form_.NewGameItem, &QAction::triggered, this, &GameMenu::NewGameClick);
    connect(form_.ResumeItem, &QAction::triggered, this, &GameMenu::ResumeClick);
    form_.installEventFilter(this);
    pendingTimer_.setInterval(100);
    immediateEnd_ = [](int code) {
        std::fflush(nullptr);
        ::_exit(code);
    };
    connect(&pendingTimer_, &QTimer::timeout, this, &GameMenu::PendingEndTry);
}

void GameMenu::NewGameClick() {
    if (!NewGameConfirm(game_, dialogs_, progress_)) return;
    resumePoint_.reset();
    newGame_();
}

void GameMenu::ResumeClick() {
    resumePoint_.reset();
    SavedGameResume(game_, table_, dialogs_, progress_, steps_);
    // The resumed table waits for the human's card: the focus goes to the hand.
    if (game_.GameState == kStatePlaying) form_.TurnBegins(Text(TurnNewsText(game_, 0, true)));
}

void GameMenu::MarkResumePoint() {
    if (game_.GameState == kStatePlaying && form_.isEnabled()) resumePoint_ = game_;
}

void GameMenu::EndWithoutAsking() {
    if (endDecided_) return;  // a second signal while the first one ends the program
    // The table waits for the human's card, or for nothing: a new game's deal runs with
    // no game yet but the table disabled, and must not run on either.
    const bool tableWaits = form_.isEnabled() && (game_.GameState == kStatePlaying ||
                                                  game_.GameState == kStateNoGame);
    if (tableWaits) {
        pending_ = PendingEnd::Silent;
        PendingEndTry();
        return;
    }
    // A turn is running, or a window of it waits for an answer. Nothing more of it may
    // run: it could answer for the human, or end the game and count it in the statistics.
    // The settlement counts the month on, so past the last month's TukiNo is 13.
    pending_ = PendingEnd::None;
    pendingTimer_.stop();
    if (resumePoint_ && game_.TukiNo <= kLastMonth && game_.GameState != kStateNoGame) {
        if (const std::string error = progress_.ProgressSave(*resumePoint_); !error.empty()) {
            // Ending now would lose the game: say why and stay.
            dialogs_.FileError(error);
            return;
        }
    }
    endDecided_ = true;
    immediateEnd_(0);
}

bool GameMenu::GameCanStop() const {
    if (game_.GameState == kStateNoGame) return true;
    // The rules disable the table while they deal or the computers play; a new game's
    // deal runs while the old game's state still reads as waiting for the human.
    return game_.GameState == kStatePlaying && form_.isEnabled();
}

void GameMenu::PendingEndTry() {
    // Mid-cycle the game cannot be saved as it stands; the timer comes back.
    if (!GameCanStop()) return;
    if (pending_ == PendingEnd::Ask) {
        // The question waits until no other window is in front of the table.
        if (QApplication::activeModalWidget() != nullptr) return;
        pending_ = PendingEnd::None;
        pendingTimer_.stop();
        form_.close();
    } else if (pending_ == PendingEnd::Silent) {
        pending_ = PendingEnd::None;
        pendingTimer_.stop();
        if (game_.GameState == kStatePlaying) {
            if (const std::string error = progress_.ProgressSave(game_); !error.empty()) {
                // Ending now would lose the game: say why and stay.
                dialogs_.FileError(error);
                return;
            }
        }
        endDecided_ = true;
        form_.close();
        // Windows in front of the table end with it.
        QCoreApplication::quit();
    }
}

bool GameMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Close && !endDecided_) {
        if (!GameCanStop()) {
            // Remembered, and asked as soon as the game waits for the human.
            if (pending_ == PendingEnd::None) {
                pending_ = PendingEnd::Ask;
                pendingTimer_.start();
            }
            event->ignore();
            return true;
        }
        if (!ProgramEndConfirm(game_, dialogs_, progress_)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hana
