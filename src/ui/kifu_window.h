#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/game.h"
#include "records/kifu_folder.h"
#include "records/kifu_replay.h"
#include "review/costly.h"
#include "review/month_best.h"
#include "review/review_cache.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QProgressBar;
class QTextEdit;

namespace hana {

// The table of one replay frame, every card face up: the two computer hands above, the
// field and the pile in the middle, the human's hand below, each player's captures beside.
class KifuTableView final : public QWidget {
  public:
    explicit KifuTableView(QWidget* parent = nullptr);
    // A card ringed in a colour: the better option passed over, or the best line's next.
    struct Mark {
        FudaCode card = kNoFuda;
        QColor colour;
    };
    void Show(const Game* game, const std::vector<Mark>& marked = {});
    const std::vector<Mark>& Marked() const { return marked_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Game* game_ = nullptr;
    std::vector<Mark> marked_;
};

// 振り返り: the records to choose from, then the chosen game move by move (buttons, ←/→,
// Home/End; PageUp/PageDown by month) with every card face up, この月の最善 for the month
// shown (as text, and as a line to step through on the table), and the costly decisions
// of the whole game, worked out off the window's thread. What was worked out is kept
// beside the record, so a second look is instant.
// It reads records only and never touches the game under way, the saved game or the
// statistics.
class KifuWindow final : public QDialog {
    Q_OBJECT
  public:
    KifuWindow(const Game& program, const std::string& folder, QWidget* parent = nullptr);
    ~KifuWindow() override;

    // Opens the record at that row of the list (0 the newest).
    bool Open(int row);
    // Steps through the open game.
    void Go(int frame);
    int Frame() const { return frame_; }
    int Frames() const { return static_cast<int>(Shown().size()); }
    QString Caption() const;
    QString BestText() const;
    // この月の最善 of the month shown, and the costly decisions of the game (off this thread).
    void Best();
    void Analyse();
    bool Analysing() const { return worker_.joinable(); }
    const std::vector<CostlyDecision>& Decisions() const { return decisions_; }
    // The frame a decision was made after (its mark shows there); -1 when none.
    int FrameOf(const CostlyDecision& decision) const;
    // Steps through the month's best line instead of the play (false: back to the play);
    // false when the month shown has no best to show.
    bool ShowBestLine(bool on);
    bool ShowingBest() const { return showingBest_; }
    const KifuTableView& Table() const { return *view_; }
    QListWidget& List() const { return *list_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Fill();
    void DeleteChosen();
    void MonthStep(int delta);
    void AnalysisDone();
    void MarksText();
    int MonthOfFrame() const;
    const KifuMonth* MonthOf(int month) const;
    const MonthBest* BestOf(const KifuMonth& m);
    const std::vector<KifuFrame>& Shown() const;
    // True when the human's next choice is made right after this frame.
    bool ChoiceNext(int frame) const;
    void SaveCache();

    Game program_;
    std::string folder_;
    std::vector<KifuEntry> entries_;
    std::optional<Kifu> kifu_;
    KifuReplayResult replay_;
    int frame_ = 0;
    std::string path_;
    std::string fingerprint_;
    CostlyParams params_;
    ReviewCache cache_;
    std::vector<CostlyDecision> decisions_;
    bool showingBest_ = false;
    int bestMonth_ = 0;
    std::vector<KifuFrame> bestFrames_;

    QListWidget* list_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    KifuTableView* view_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* score_ = nullptr;
    QTextEdit* notes_ = nullptr;
    QPushButton* bestButton_ = nullptr;
    QRadioButton* playedRadio_ = nullptr;
    QRadioButton* bestRadio_ = nullptr;
    QPushButton* analyseButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<int> done_{0};
    std::atomic<int> total_{0};
    std::vector<CostlyDecision> workerResult_;
};

// Opens 振り返り over the records folder beside the data files, modally.
void KifuWindowShow(const Game& game, QWidget* parent);

}  // namespace hana
