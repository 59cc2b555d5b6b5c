/*
 * Records each game as it is played by wrapping the three ways play reaches the rules: chance, the
 * computer seats' decisions and the table's questions to the human. Each wrapper passes the call
 * to the real object and hands one KifuStep to the KifuRecorder, which writes it as one line
 * through KifuWriter. KifuWriter writes on an append-only descriptor, and a background thread runs
 * fdatasync when Sync asks for it; the two share a mutex and two condition variables, and Close
 * waits for any sync still pending. BeginGame must run before the game's first draw so the header
 * line comes before every step. Continue and ContinueAfterKill reopen an existing file and mark it
 * Resumed, and a GameEnd step closes the file, so any steps after it are dropped.
 */
#include "records/kifu_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <cerrno>

#include "com/rule_decider.h"
#include "records/kifu_folder.h"
#include "records/kifu_resume.h"

namespace hana {

// The inner source draws first and the drawn value is recorded with this wrapper's stream, so the
// record holds exactly what the rules receive.
double RecordingRandom::Next() {
    KifuStep step;
    step.kind = KifuKind::Draw;
    step.stream = stream_;
    step.draw = inner_.Next();
    sink_.Step(step);
    return step.draw;
}

// The inner fill runs first so the record holds the filled values; n is kept in value so a replay
// can check the scale as well as the count.
void RecordingRandom::FillScaled(std::span<int> draws, int n) {
    inner_.FillScaled(draws, n);
    KifuStep step;
    step.kind = KifuKind::Fill;
    step.stream = stream_;
    step.value = n;
    step.fill.assign(draws.begin(), draws.end());
    sink_.Step(step);
}

// The card in the chosen slot is read before the rules play it, and it is only filled in for a
// slot inside the hand.
int RecordingDecider::TefudaChoice(Game& game, int player) {
    const int slot = DeciderOf(inner).TefudaChoice(game, player);
    KifuStep step;
    step.kind = KifuKind::Play;
    step.seat = player;
    step.value = slot;
    if (slot >= 0 && slot < kTefudaSlots) step.card = game.Players[player].Tefuda[slot];
    sink_.Step(step);
    return slot;
}

int RecordingDecider::BafudaChoice(const Game& game, int player, int handSlot, FudaCode card,
                                   int s1, int s2) {
    // The rules take s1 for any answer but s2; record what they will do.
    const int chosen =
        DeciderOf(inner).BafudaChoice(game, player, handSlot, card, s1, s2) == s2 ? s2 : s1;
    KifuStep step;
    step.kind = KifuKind::Take;
    step.seat = player;
    step.value = chosen;
    // chosen is always s1 or s2 here, so the field slot read is one of the two offered.
    step.card = game.BafudaCode[chosen];
    sink_.Step(step);
    return chosen;
}

// The step is written only after the decider returns, so any draws it made through recorded chance
// come before this step in the file.
bool RecordingDecider::SageChoice(const Game& game, int player, Random& random) {
    const bool sage = DeciderOf(inner).SageChoice(game, player, random);
    KifuStep step;
    step.kind = KifuKind::Sage;
    step.seat = player;
    step.value = sage ? 1 : 0;
    sink_.Step(step);
    return sage;
}

// Seat 0 always gets Normal and the two computer seats get the given level: for level L the levels
// are {Normal, L, L}.
KifuDeal DealOf(const Game& game, ComLevel level) {
    KifuDeal deal;
    deal.month = game.TukiNo;
    deal.oya = game.OyaPlayer;
    for (int p = 0; p < kPlayers; ++p) {
        deal.hands[p] = game.Players[p].Tefuda;
        deal.scores[p] = game.Players[p].Score;
    }
    deal.field = game.BafudaCode;
    deal.pile = game.YamafudaCode;
    deal.levels = {ComLevel::Normal, level, level};
    return deal;
}

void RecordingTable::SetOddslabel(int index, const std::string& text) {
    // The field level is decided once every deal, before anything of the month is played.
    if (index == 0 && !text.empty()) {
        // Written before the inner table is told, so the Deal step comes ahead of anything the
        // month produces; with no level function the level is Normal.
        KifuStep step;
        step.kind = KifuKind::Deal;
        step.deal = DealOf(game_, level_ ? level_() : ComLevel::Normal);
        sink_.Step(step);
    }
    inner_.SetOddslabel(index, text);
}

int RecordingTable::OyaKimeShow() {
    KifuStep step;
    step.kind = KifuKind::OyaPick;
    step.value = inner_.OyaKimeShow();
    sink_.Step(step);
    return step.value;
}

// A forced Take answer is used only when it is one of the two slots offered. Once one does not
// fit, every remaining forced answer is dropped and the human is asked.
int RecordingTable::BafudaChoiceWait(int s1, int s2) {
    int chosen;
    if (!forced.empty() && forced.front().kind == HumanChoice::Take &&
        (forced.front().value == s1 || forced.front().value == s2)) {
        chosen = forced.front().value;
        forced.pop_front();
    } else {
        forced.clear();
        chosen = inner_.BafudaChoiceWait(s1, s2);
    }
    // An answer outside the two offered slots is taken as s1, the same rule the decider wrapper
    // records.
    if (chosen != s1 && chosen != s2) chosen = s1;
    KifuStep step;
    step.kind = KifuKind::Take;
    step.seat = 0;
    step.value = chosen;
    step.card = game_.BafudaCode[chosen];
    sink_.Step(step);
    return chosen;
}

bool RecordingTable::SageAsk(const std::string& text) {
    bool sage;
    // A forced Sage answer fits whatever its value: nonzero means yes.
    if (!forced.empty() && forced.front().kind == HumanChoice::Sage) {
        sage = forced.front().value != 0;
        forced.pop_front();
    } else {
        forced.clear();
        sage = inner_.SageAsk(text);
    }
    KifuStep step;
    step.kind = KifuKind::Sage;
    step.seat = 0;
    step.value = sage ? 1 : 0;
    sink_.Step(step);
    return sage;
}

MonthResultButton RecordingTable::MonthResultShow(const MonthResultSheet& sheet) {
    KifuStep step;
    step.kind = KifuKind::MonthEnd;
    step.month = game_.TukiNo - 1;  // the settlement has counted the month on
    for (int p = 0; p < kPlayers; ++p) step.scores[p] = game_.Players[p].Score;
    sink_.Step(step);
    // The scores are recorded before the inner table shows the sheet.
    return inner_.MonthResultShow(sheet);
}

bool RecordingTable::GameResultShow(const GameResultSheet& sheet) {
    KifuStep step;
    step.kind = KifuKind::GameEnd;
    for (int p = 0; p < kPlayers; ++p) step.scores[p] = game_.Players[p].Score;
    // Writing this step also closes the file (see Step), so a later Close adds no Closed step.
    sink_.Step(step);
    return inner_.GameResultShow(sheet);
}

// ---- The file

KifuWriter::KifuWriter() : syncer_([this] { SyncLoop(); }) {}

// The record is closed while the syncer still runs. Then stop_ is set under the lock, the thread
// is woken and it is joined.
KifuWriter::~KifuWriter() {
    Close();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    syncer_.join();
}

// Runs on syncer_. Several Sync calls made before it wakes turn into one fdatasync. A pending
// request is still served when stop_ is set. The descriptor is copied and the lock is dropped
// during the sync, so Sync is not held up. syncing_ tells Close that a sync is under way.
void KifuWriter::SyncLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stop_; });
        if (stop_ && !wanted_) return;
        wanted_ = false;
        syncing_ = true;
        const int fd = fd_;
        lock.unlock();
        // Close waits for this before the descriptor goes.
        if (fd >= 0) ::fdatasync(fd);
        lock.lock();
        syncing_ = false;
        synced_.notify_all();
    }
}

bool KifuWriter::Create(const std::string& path) {
    Close();
    // O_EXCL makes this fail when the file already exists, which BeginGame uses to try another
    // name. O_APPEND puts every write at the end.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    return Opened(fd, path);
}

bool KifuWriter::Append(const std::string& path) {
    Close();
    // Without O_CREAT a missing file fails to open, and the recorder then writes nothing.
    return Opened(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC), path);
}

bool KifuWriter::Opened(int fd, const std::string& path) {
    if (fd < 0) return false;
    std::lock_guard lock(mutex_);
    // Set under the mutex because SyncLoop reads fd_.
    fd_ = fd;
    path_ = path;
    return true;
}

// Loops over partial writes and retries on EINTR. Any other failure, or a write of zero bytes,
// closes the file, so IsOpen turns false and later steps are dropped.
bool KifuWriter::Write(const std::string& line) {
    if (fd_ < 0) return false;
    std::string out = line + '\n';
    const char* at = out.data();
    std::size_t left = out.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Close();
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Does nothing when closed, and returns without waiting for the disk.
void KifuWriter::Sync() {
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0) return;
        wanted_ = true;
    }
    wake_.notify_one();
}

void KifuWriter::Close() {
    std::unique_lock lock(mutex_);
    if (fd_ < 0) return;
    // Holding the lock once this wait is over keeps the syncer from starting another sync on the
    // descriptor being closed. Close does nothing a second time.
    synced_.wait(lock, [this] { return !syncing_ && !wanted_; });
    ::fdatasync(fd_);
    ::close(fd_);
    fd_ = -1;
}

// ---- The recorder

std::string KifuNow() {
    // UTC with milliseconds, the form KifuFileName turns into a file name.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

KifuRecorder::KifuRecorder(const Game& game, std::string folder, Table& table, Random& chance,
                           std::function<ComLevel()> level)
    : game_(game),
      folder_(std::move(folder)),
      chance_(chance, *this, KifuStream::Game),
      decider_(*this),
      table_(table, game, *this, std::move(level)) {}

// Close writes the Closed step; the writer member's destructor joins the sync thread after this.
KifuRecorder::~KifuRecorder() {
    Close();
}

void KifuRecorder::BeginGame() {
    // Any record still open ends with a Closed step before the new file starts.
    Close();
    QDir().mkpath(QString::fromStdString(folder_));
    KifuHeader header;
    header.started = KifuNow();
    header.names = game_.PlayerNames;
    header.prevBaRate = game_.PrevBaRate;
    header.sortTefuda = game_.SortTefuda;
    std::string path = folder_ + "/" + KifuFileName(header.started);
    // Two games started within one millisecond (tests) get their own files.
    for (int n = 1; !writer_.Create(path) && n < 100; ++n) {
        path = folder_ + "/" + KifuFileName(header.started);
        path.insert(path.size() - 5, "-" + std::to_string(n));
    }
    if (writer_.Write(KifuHeaderLine(header))) {
        writer_.Sync();
        // Pruning runs only after the header is written; the new file, being the newest, is among
        // those kept.
        KifuPrune(folder_);
    }
}

void KifuRecorder::HumanPlay(int slot) {
    // An out-of-range slot is not recorded.
    if (slot < 0 || slot >= kTefudaSlots) return;
    KifuStep step;
    step.kind = KifuKind::Play;
    step.seat = 0;
    step.value = slot;
    step.card = game_.Players[0].Tefuda[slot];
    Step(step);
}

void KifuRecorder::HumanSageStop() {
    KifuStep step;
    step.kind = KifuKind::SageStop;
    Step(step);
}

void KifuRecorder::Continue(const std::string& path) {
    Close();
    KifuStep step;
    step.kind = KifuKind::Resumed;
    // If the file cannot be opened, nothing is recorded for the rest of the game.
    if (writer_.Append(path)) Step(step);
}

void KifuRecorder::ContinueAfterKill(const std::string& path, std::size_t steps,
                                     std::deque<HumanChoice> answers) {
    Close();
    // The file is cut back first, so the answers after that point (now in answers) are not written
    // twice when they are given again. forced is set only when the file reopened.
    if (!KifuTruncate(path, steps)) return;
    KifuStep step;
    step.kind = KifuKind::Resumed;
    if (!writer_.Append(path)) return;
    Step(step);
    table_.forced = std::move(answers);
}

void KifuRecorder::Close() {
    // The Closed step marks a deliberate end; Abandon and a kill leave none.
    if (!writer_.IsOpen()) return;
    KifuStep step;
    step.kind = KifuKind::Closed;
    Step(step);
    writer_.Close();
}

void KifuRecorder::Step(const KifuStep& step) {
    // Steps are dropped when no file is open, whether it was never opened, failed or ended.
    if (!writer_.IsOpen()) return;
    writer_.Write(KifuStepLine(step));
    // A kill loses nothing written. Waiting for the disk at the human's moves and the
    // month's end keeps a power cut from losing more than the move under way, and the
    // computers' bursts of steps in between cost no wait each.
    const bool human = step.seat == 0 && (step.kind == KifuKind::Play ||
                                          step.kind == KifuKind::Take ||
                                          step.kind == KifuKind::Sage);
    if (human || step.kind == KifuKind::SageStop || step.kind == KifuKind::MonthEnd ||
        step.kind == KifuKind::OyaPick)
        writer_.Sync();
    if (step.kind == KifuKind::GameEnd) writer_.Close();
}

}  // namespace hana
