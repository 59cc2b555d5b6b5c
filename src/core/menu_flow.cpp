#include "core/menu_flow.h"

#include "core/kan_text.h"
#include "core/month_start.h"
#include "core/table_clear.h"
#include "core/tuki_text.h"
#include "lang/tr.h"

namespace hana {

namespace {

// The saved game is gone for this run even when the flag could not be written back.
void DiscardSavedGame(MenuDialogs& dialogs, ProgressFile& progress) {
    const std::string error = progress.ProgressClear();
    dialogs.SetResumeItemEnabled(false);
    if (!error.empty()) dialogs.FileError(error);
}

}  // namespace

bool NewGameConfirm(const Game& game, MenuDialogs& dialogs, ProgressFile& progress) {
    if (progress.ProgressCheck()) {
        if (!dialogs.SavedDataWarning()) return false;
        DiscardSavedGame(dialogs, progress);
    } else if (game.GameState != kStateNoGame) {
        if (!dialogs.RunningGameWarning()) return false;
    }
    return true;
}

bool SavedGameResume(Game& game, Table& table, MenuDialogs& dialogs, ProgressFile& progress,
                     ResumeSteps& steps) {
    if (const std::string error = progress.ProgressLoad(game); !error.empty()) {
        dialogs.FileError(error);
        return false;
    }
    // The plans are not saved; the computer makes new ones at the next month start.
    for (ComPlanRecord& plan : game.ComPlan) plan.Active = false;

    // Whatever the table still shows from an earlier game goes first.
    TableClear(game, table);
    for (int p = 0; p < kPlayers; ++p) {
        table.SetSageState(p, "");
        table.TorifudaDraw(p);
    }
    table.SetSageCanButtonEnabled(false);
    table.SetOyaMarkVisible(game.OyaPlayer, true);
    table.SetTukiHyouzi(TukiText(game.TukiNo));
    table.SetProgressResult(ScoreLine(game));
    table.BafudaDraw();
    table.TefudaDraw();
    table.ComTefudaBlank();
    table.YamafudaBack();
    table.SetOddslabel(0, BaName(game.BaRate, game.PrevBaRate));
    if (game.BaRate != 1) table.SetOddslabel(1, "×" + std::to_string(game.BaRate));
    if (game.SagePlayer != -1) {
        table.SetSageState(game.SagePlayer, Arg(Tr("Sage", "%1 下げ"),
                                                {steps.NewDekiyakuNames(game, game.SagePlayer)}));
        if (game.SagePlayer == 0) table.SetSageCanButtonEnabled(true);
    }
    steps.TeyakuRestore(game, table);
    game.GameState = kStatePlaying;
    DiscardSavedGame(dialogs, progress);
    return true;
}

bool ProgramEndConfirm(const Game& game, MenuDialogs& dialogs, ProgressFile& progress) {
    switch (game.GameState) {
        case kStateNoGame:
            return true;
        case kStatePlaying:
            break;
        default:
            // Mid-cycle the game cannot be saved as it stands.
            return false;
    }
    switch (dialogs.SaveQuestion()) {
        case SaveAnswer::Yes:
            if (const std::string error = progress.ProgressSave(game); !error.empty()) {
                dialogs.FileError(error);
                return false;
            }
            return true;
        case SaveAnswer::No:
            return true;
        case SaveAnswer::Cancel:
            return false;
    }
    return false;
}

}  // namespace hana
