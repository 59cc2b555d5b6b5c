#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/com_decider.h"
#include "core/com_level.h"
#include "core/game.h"
#include "core/random.h"
#include "records/forwarding_table.h"
#include "records/kifu.h"
#include "records/kifu_replay.h"

namespace hana {

// Where recorded steps go.
class KifuSink {
  public:
    virtual ~KifuSink() = default;
    virtual void Step(const KifuStep& step) = 0;
};

// Chance passed through, every draw recorded.
class RecordingRandom final : public Random {
  public:
    RecordingRandom(Random& inner, KifuSink& sink, KifuStream stream)
        : inner_(inner), sink_(sink), stream_(stream) {}
    void Reseed() override { inner_.Reseed(); }
    double Next() override;
    void FillScaled(std::span<int> draws, int n) override;

  private:
    Random& inner_;
    KifuSink& sink_;
    KifuStream stream_;
};

// The computer seats' decisions passed through, each recorded as it is made.
class RecordingDecider final : public ComDecider {
  public:
    explicit RecordingDecider(KifuSink& sink) : sink_(sink) {}
    ComDecider* inner = nullptr;  // none: the rule-based player
    int TefudaChoice(Game& game, int player) override;
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override;
    bool SageChoice(const Game& game, int player, Random& random) override;

  private:
    KifuSink& sink_;
};

// The table passed through; the human's answers, each deal and each settlement recorded.
// An answer is recorded before the rules go on with it, so before anything it reveals.
class RecordingTable final : public ForwardingTable {
  public:
    RecordingTable(Table& inner, const Game& game, KifuSink& sink,
                   std::function<ComLevel()> level)
        : ForwardingTable(inner), game_(game), sink_(sink), level_(std::move(level)) {}
    void SetOddslabel(int index, const std::string& text) override;
    int OyaKimeShow() override;
    int BafudaChoiceWait(int s1, int s2) override;
    bool SageAsk(const std::string& text) override;
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override;
    bool GameResultShow(const GameResultSheet& sheet) override;

    // Answers the human gave before a kill, given again as they were instead of asking.
    std::deque<HumanChoice> forced;

  private:
    const Game& game_;
    KifuSink& sink_;
    std::function<ComLevel()> level_;
};

// The month as the deal left it, for the record.
KifuDeal DealOf(const Game& game, ComLevel level);

// Appends lines to one record file. A written line survives a kill at once; waiting for
// the disk, so that it survives a power cut too, is done on a thread of its own, and the
// game never waits for it.
class KifuWriter {
  public:
    KifuWriter();
    KifuWriter(const KifuWriter&) = delete;
    KifuWriter& operator=(const KifuWriter&) = delete;
    ~KifuWriter();
    // Creates the file (failing if it exists) or opens an existing one for appending.
    bool Create(const std::string& path);
    bool Append(const std::string& path);
    bool Write(const std::string& line);
    // Asks for what is written to be put on the disk; returns at once.
    void Sync();
    // Waits for the disk, then closes.
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

  private:
    bool Opened(int fd, const std::string& path);
    void SyncLoop();
    int fd_ = -1;
    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable synced_;
    bool wanted_ = false;
    bool syncing_ = false;
    bool stop_ = false;
    std::thread syncer_;
};

// Records the games played behind one table into the records folder: wraps the game's
// chance, the computer seats and the table, and is told of the human's hand cards and
// sage stops. A failing disk never stops the game; the record just ends there.
class KifuRecorder final : public KifuSink {
  public:
    KifuRecorder(const Game& game, std::string folder, Table& table, Random& chance,
                 std::function<ComLevel()> level);
    ~KifuRecorder() override;

    Table& table() { return table_; }
    Random& chance() { return chance_; }
    // The easy player's mistakes, recorded as a stream of their own.
    Random& mistakes(Random& inner) {
        mistakes_ = std::make_unique<RecordingRandom>(inner, *this, KifuStream::Mistakes);
        return *mistakes_;
    }
    ComDecider* com(ComDecider* inner) {
        decider_.inner = inner;
        return &decider_;
    }

    // Before the new game's first draw: starts a new file.
    void BeginGame();
    // The human's hand card and "下げの取消", before the rules play them.
    void HumanPlay(int slot);
    void HumanSageStop();
    // A game resumed from the saved game goes on in its record's file.
    void Continue(const std::string& path);
    // A game brought back after a kill goes on in its record, cut back to the time the
    // human was last to play; `answers` are the human's answers recorded after that, to be
    // given again in the turn cycle the game goes on with.
    void ContinueAfterKill(const std::string& path, std::size_t steps,
                           std::deque<HumanChoice> answers);
    // The program ends or the game is left: the record ends unfinished on purpose.
    void Close();
    // Lets the file go as it stands, as a kill would: the game can be brought back.
    void Abandon() { writer_.Close(); }
    const std::string& Path() const { return writer_.Path(); }

    void Step(const KifuStep& step) override;

  private:
    const Game& game_;
    std::string folder_;
    KifuWriter writer_;
    RecordingRandom chance_;
    std::unique_ptr<RecordingRandom> mistakes_;
    RecordingDecider decider_;
    RecordingTable table_;
};

// The time now, as a record's header holds it.
std::string KifuNow();

}  // namespace hana
