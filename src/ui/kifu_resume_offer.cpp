#include "ui/kifu_resume_offer.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "records/kifu_folder.h"
#include "records/kifu_recorder.h"
#include "records/kifu_resume.h"

namespace hana {

namespace {

// The replayed game as the saved-game file would hand it over.
class ReplayedProgress final : public ProgressFile {
  public:
    explicit ReplayedProgress(const KifuReplayResult& replay) : replay_(replay) {}
    bool ProgressCheck() override { return false; }
    std::string ProgressSave(const Game&) override { return {}; }
    std::string ProgressLoad(Game& game) override {
        KifuResumeInto(game, replay_);
        return {};
    }
    std::string ProgressClear() override { return {}; }

  private:
    const KifuReplayResult& replay_;
};

// The resume item stays as the saved-game file has it.
class KeepResumeItem final : public MenuDialogs {
  public:
    explicit KeepResumeItem(MenuDialogs& inner) : inner_(inner) {}
    bool SavedDataWarning() override { return inner_.SavedDataWarning(); }
    bool RunningGameWarning() override { return inner_.RunningGameWarning(); }
    SaveAnswer SaveQuestion() override { return inner_.SaveQuestion(); }
    void SetResumeItemEnabled(bool) override {}
    void FileError(const std::string& text) override { inner_.FileError(text); }

  private:
    MenuDialogs& inner_;
};

}  // namespace

bool AskKilledGame(QWidget* parent) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("KifuResumeOffer", "ゲームの再開"),
                    QCoreApplication::translate("KifuResumeOffer",
                                                "前回のゲームは途中で終わっています。\n"
                                                "最後の手番から続けますか？"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool OfferKilledGame(const KilledGameOffer& offer) {
    const std::optional<KifuResumable> found = KifuUnfinished(offer.folder, *offer.game);
    if (!found) return false;
    if (!offer.ask()) {
        // Declined: closed as a game left on purpose, never offered again.
        offer.recorder->Continue(found->path);
        offer.recorder->Close();
        return false;
    }
    ReplayedProgress progress(found->replay);
    KeepResumeItem dialogs(*offer.dialogs);
    if (!SavedGameResume(*offer.game, *offer.table, dialogs, progress, *offer.steps)) return false;

    // The card the human had played (or the sage stopped) when the program was killed is
    // played again, with the answers given inside that turn cycle: what it showed cannot
    // be taken back.
    std::deque<HumanChoice> answers(found->replay.pending.begin(), found->replay.pending.end());
    std::optional<HumanChoice> first;
    if (!answers.empty()) {
        first = answers.front();
        answers.pop_front();
    }
    offer.recorder->ContinueAfterKill(found->path, found->replay.resumeSteps, std::move(answers));
    if (first && first->kind == HumanChoice::Play) offer.humanPlay(first->value);
    if (first && first->kind == HumanChoice::Stop) offer.sageStop();
    return true;
}

void ContinueSavedGameRecord(const KilledGameOffer& offer) {
    if (offer.game->GameState != kStatePlaying) return;
    if (const auto path = KifuOfSavedGame(offer.folder, *offer.game)) offer.recorder->Continue(*path);
}

}  // namespace hana
