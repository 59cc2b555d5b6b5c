#pragma once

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

class QLabel;
class QListWidget;
class QPushButton;
class QProgressBar;
class QTextEdit;

namespace hana {

// The table of one replay frame, every card face up: the two computer hands above, the
// field and the pile in the middle, the human's hand below, each player's captures beside.
class KifuTableView final : public QWidget {
  public:
    explicit KifuTableView(QWidget* parent = nullptr);
    void Show(const Game* game, const std::vector<FudaCode>& marked = {});

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Game* game_ = nullptr;
    std::vector<FudaCode> marked_;
};

// 振り返り: the records to choose from, then the chosen game move by move (buttons, ←/→,
// Home/End; PageUp/PageDown by month) with every card face up, この月の最善 for the month
// shown, and the costly decisions of the whole game, worked out off the window's thread.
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
    int Frames() const { return static_cast<int>(replay_.frames.size()); }
    QString Caption() const;
    QString BestText() const;
    // この月の最善 of the month shown, and the costly decisions of the game (off this thread).
    void Best();
    void Analyse();
    bool Analysing() const { return worker_.joinable(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Fill();
    void DeleteChosen();
    void MonthStep(int delta);
    void AnalysisDone();
    int MonthOfFrame() const;

    Game program_;
    std::string folder_;
    std::vector<KifuEntry> entries_;
    std::optional<Kifu> kifu_;
    KifuReplayResult replay_;
    int frame_ = 0;
    std::map<int, MonthBest> bests_;
    std::vector<CostlyDecision> decisions_;

    QListWidget* list_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    KifuTableView* view_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* score_ = nullptr;
    QTextEdit* notes_ = nullptr;
    QPushButton* bestButton_ = nullptr;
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
