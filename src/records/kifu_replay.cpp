/*
 * Replays a record through the real rules, both to check it and to rebuild its states. Replayer
 * starts a new game with ports whose random source, computer decider and table all take their
 * answers from the record's steps in order, in place of chance, players and the screen. Every
 * answer goes through Take, which skips draws that are not the expected answer, checks the kind
 * and seat, and throws Refuse on a mismatch or RanOut at the end of the record. Drive feeds in the
 * human's plays and sage stops between turn cycles, and the checks at each deal, month end and
 * game end compare the rules' own state with the record. The result holds any fault, data for each
 * month, frames if asked for, and the state and human answers from which a killed game can go on.
 */
#include "records/kifu_replay.h"

#include <utility>

#include "core/card_array.h"
#include "lang/tr.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/silent_table.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "records/kifu_recorder.h"

namespace hana {

namespace {

// Thrown to stop the replay with a reason; Run stores it as the fault at the current month and
// move.
struct Refuse {
    std::string what;
};
// The record ends inside a turn cycle.
struct RanOut {};

// Returns untranslated keys that callers pass through Tr; Draw and Fill share one name.
const char* KindName(KifuKind kind) {
    switch (kind) {
        case KifuKind::Draw:
        case KifuKind::Fill:
            return TrNoop("Kifu", "乱数");
        case KifuKind::Deal:
            return TrNoop("Kifu", "配り");
        case KifuKind::OyaPick:
            return TrNoop("Kifu", "親決めの札");
        case KifuKind::Play:
            return TrNoop("Kifu", "手札");
        case KifuKind::Take:
            return TrNoop("Kifu", "場札の選択");
        case KifuKind::Sage:
            return TrNoop("Kifu", "下げの答え");
        case KifuKind::SageStop:
            return TrNoop("Kifu", "下げの取消");
        case KifuKind::MonthEnd:
            return TrNoop("Kifu", "月の終わり");
        case KifuKind::GameEnd:
            return TrNoop("Kifu", "ゲームの終わり");
        case KifuKind::Closed:
            return TrNoop("Kifu", "終了");
        case KifuKind::Resumed:
            return TrNoop("Kifu", "再開");
    }
    return "?";
}

// The kinds counted as moves in move_.
bool IsDecision(KifuKind kind) {
    return kind == KifuKind::Play || kind == KifuKind::Take || kind == KifuKind::Sage ||
           kind == KifuKind::SageStop;
}

class Replayer;

class ReplayRandom final : public Random {
  public:
    explicit ReplayRandom(Replayer& r) : r_(r) {}
    // The draws come from the record, so reseeding has nothing to do.
    void Reseed() override {}
    double Next() override;
    void FillScaled(std::span<int> draws, int n) override;

  private:
    Replayer& r_;
};

class ReplayDecider final : public ComDecider {
  public:
    explicit ReplayDecider(Replayer& r) : r_(r) {}
    int TefudaChoice(Game& game, int player) override;
    int BafudaChoice(const Game& game, int player, int, FudaCode, int s1, int s2) override;
    bool SageChoice(const Game& game, int player, Random&) override;

  private:
    Replayer& r_;
};

// Only the calls the record answers, or where a frame is taken, are overridden; the rest stay
// silent.
class ReplayTable final : public SilentTable {
  public:
    explicit ReplayTable(Replayer& r) : r_(r) {}
    void SetOddslabel(int index, const std::string& text) override;
    void TorifudaDraw(int player) override;
    int OyaKimeShow() override;
    int BafudaChoiceWait(int s1, int s2) override;
    bool SageAsk(const std::string&) override;
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override;
    bool GameResultShow(const GameResultSheet&) override;

  private:
    Replayer& r_;
};

class Replayer {
  public:
    // Header settings come from the record. The window is hidden, there is no display wait, and
    // the state is set to no game so NewGame starts a fresh one.
    Replayer(const Kifu& kifu, const Game& setup, bool keepFrames)
        : kifu_(kifu),
          keep_(keepFrames),
          random_(*this),
          decider_(*this),
          table_(*this),
          ports_{table_, random_, settings_, steps_, records_, &decider_} {
        steps_.ports = &ports_;
        game = setup;
        game.PlayerNames = kifu.header.names;
        game.PrevBaRate = kifu.header.prevBaRate;
        game.SortTefuda = kifu.header.sortTefuda;
        game.ShowBaWindow = false;
        game.DisplayWait = 0;
        game.GameState = kStateNoGame;
    }

    Game game;
    KifuReplayResult result;

    void Run() {
        try {
            NewGame(game, ports_);
            Drive();
        } catch (const Refuse& refuse) {
            result.fault = KifuFault{month_, move_, refuse.what};
        } catch (const RanOut&) {
            // Killed inside a turn cycle: the game goes on from before that cycle.
            if (waitSeen_) {
                result.waiting = true;
                // Gathers the human's answers written after the last turn-cycle start (seat 0
                // plays, takes and sage answers, plus sage stops, which carry no seat), in order,
                // to be given again.
                for (std::size_t i = result.resumeSteps; i < kifu_.steps.size(); ++i) {
                    const KifuStep& s = kifu_.steps[i];
                    if (s.seat != 0 && s.kind != KifuKind::SageStop) continue;
                    if (s.kind == KifuKind::Play)
                        result.pending.push_back({HumanChoice::Play, s.value, s.card});
                    if (s.kind == KifuKind::Take)
                        result.pending.push_back({HumanChoice::Take, s.value, s.card});
                    if (s.kind == KifuKind::Sage)
                        result.pending.push_back({HumanChoice::Sage, s.value, kNoFuda});
                    if (s.kind == KifuKind::SageStop)
                        result.pending.push_back({HumanChoice::Stop, 1, kNoFuda});
                }
            }
        }
        // A refused record is never offered to go on.
        if (result.fault) result.waiting = false;
        result.last = game;
    }

    // The next step of the given kind; chance of the mistakes stream is the computers'
    // private business and is skipped here.
    // `deciderDraws`: the draws a computer seat made from the game's chance while deciding
    // come before its answer and are its own business too.
    const KifuStep& Take(KifuKind kind, int seat = -1, bool deciderDraws = false) {
        // Mistakes draws are always skipped; Game draws are skipped only when deciderDraws is set.
        // For Draw(Mistakes), Draw(Game), Sage(seat 2): Take(Sage, 2, true) skips both draws,
        // while Take(Draw) skips only the first and returns the second.
        while (at_ < kifu_.steps.size()) {
            const KifuStep& s = kifu_.steps[at_];
            const bool draw = s.kind == KifuKind::Draw || s.kind == KifuKind::Fill;
            if (!draw || (s.stream == KifuStream::Game && !deciderDraws)) break;
            Seen(s);
            ++at_;
        }
        if (at_ >= kifu_.steps.size()) throw RanOut{};
        const KifuStep& s = kifu_.steps[at_];
        // Counted before the kind is checked, so a fault names the move that was expected.
        if (IsDecision(kind)) ++move_;
        if (s.kind != kind)
            throw Refuse{Arg(Tr("Kifu", "%1のはずが%2です"), {Tr("Kifu", KindName(kind)), Tr("Kifu", KindName(s.kind))})};
        if (seat >= 0 && s.seat != seat)
            throw Refuse{Arg(Tr("Kifu", "席%1の%2があります（決めるのは席%3）"),
                             {std::to_string(s.seat), Tr("Kifu", KindName(kind)), std::to_string(seat)})};
        // The index of the step taken, stored in each frame.
        step_ = static_cast<int>(at_);
        ++at_;
        Seen(s);
        return s;
    }

    // What the month's best needs of a step taken after the month's start.
    void Seen(const KifuStep& s) {
        // Nothing is gathered until Drive marks the month started at its first turn-cycle start,
        // so the deal's draws stay out.
        if (result.months.empty() || !result.months.back().started) return;
        KifuMonth& m = result.months.back();
        if (s.kind == KifuKind::Draw)
            (s.stream == KifuStream::Game ? m.gameDraws : m.mistakeDraws).push_back(s.draw);
        const bool human = s.seat == 0;
        if (s.kind == KifuKind::Play && human) m.human.push_back({HumanChoice::Play, s.value, s.card});
        if (s.kind == KifuKind::Take && human) m.human.push_back({HumanChoice::Take, s.value, s.card});
        if (s.kind == KifuKind::Sage && human) m.human.push_back({HumanChoice::Sage, s.value, kNoFuda});
        if (s.kind == KifuKind::SageStop) m.human.push_back({HumanChoice::Stop, 1, kNoFuda});
    }

    void Frame(std::string caption) {
        if (!keep_) return;
        // human is the number of human answers gathered so far this month, which ties a frame to
        // its place among those answers.
        const int human = !result.months.empty() && result.months.back().started
                              ? static_cast<int>(result.months.back().human.size())
                              : 0;
        result.frames.push_back(KifuFrame{game, month_, move_, step_, std::move(caption), human});
    }

    void DealSeen() {
        const KifuStep& s = Take(KifuKind::Deal);
        month_ = game.TukiNo;
        move_ = 0;
        const KifuDeal& d = s.deal;
        // The rules' state holds no levels, so the recorded levels are copied in; only the cards,
        // scores, month and dealer are compared.
        const KifuDeal now = Actual(d.levels);
        if (!(now == d)) throw Refuse{Tr("Kifu", "配りがルールの配りと違います")};
        levels_ = d.levels;
        KifuMonth m;
        m.month = month_;
        // The index of the deal frame about to be pushed.
        m.firstFrame = result.frames.size();
        m.before = d.scores;
        m.levels = d.levels;
        result.months.push_back(std::move(m));
        Frame("deal");
    }

    void MonthSeen() {
        const KifuStep& s = Take(KifuKind::MonthEnd);
        std::array<std::int16_t, kPlayers> scores{};
        for (int p = 0; p < kPlayers; ++p) scores[p] = game.Players[p].Score;
        // The recorder stored TukiNo - 1 because settlement has already moved the month on, so the
        // same expression is checked here.
        if (s.month != game.TukiNo - 1 || s.scores != scores)
            throw Refuse{Tr("Kifu", "月の結果がルールの精算と違います")};
        Frame("month end");
        if (!result.months.empty()) {
            KifuMonth& m = result.months.back();
            m.after = scores;
            m.settled = true;
            // The month-end frame just pushed, or 0 when no frames are kept.
            m.lastFrame = result.frames.empty() ? 0 : result.frames.size() - 1;
        }
    }

    void GameSeen() {
        const KifuStep& s = Take(KifuKind::GameEnd);
        std::array<std::int16_t, kPlayers> scores{};
        for (int p = 0; p < kPlayers; ++p) scores[p] = game.Players[p].Score;
        if (s.scores != scores) throw Refuse{Tr("Kifu", "ゲームの結果がルールの結果と違います")};
        // Only this marks a record as played to its end.
        result.finished = true;
    }

    void Bad(const std::string& what) { throw Refuse{what}; }
    const std::array<ComLevel, kPlayers>& Levels() const { return levels_; }

  private:
    KifuDeal Actual(const std::array<ComLevel, kPlayers>& levels) const {
        // DealOf is given Normal only to build the deal; its levels are replaced right away.
        KifuDeal d = DealOf(game, ComLevel::Normal);
        d.levels = levels;
        return d;
    }

    // Between turn cycles: the human's card, a sage stop, or the end of what was written.
    void Drive() {
        while (game.GameState != kStateNoGame) {
            // Looks past Mistakes draws to find the next step that matters here.
            std::size_t next = at_;
            while (next < kifu_.steps.size() &&
                   (kifu_.steps[next].kind == KifuKind::Draw ||
                    kifu_.steps[next].kind == KifuKind::Fill) &&
                   kifu_.steps[next].stream == KifuStream::Mistakes)
                ++next;
            if (next >= kifu_.steps.size()) {
                // The record ends here: it can wait for the human only in the playing state, and
                // the whole record counts as already played.
                result.waiting = game.GameState == kStatePlaying;
                result.resume = game;
                result.resumeSteps = kifu_.steps.size();
                return;
            }
            // In the playing state this point is the start of a turn cycle. A later RanOut resumes
            // from this snapshot, with the answers from next onwards as pending.
            if (game.GameState == kStatePlaying) {
                waitSeen_ = true;
                result.resume = game;
                result.resumeSteps = next;
            }
            if (game.GameState == kStatePlaying && !result.months.empty() &&
                !result.months.back().started) {
                // The month's start is taken at its first turn-cycle start after the deal.
                result.months.back().started = true;
                result.months.back().start = game;
            }
            const KifuKind kind = kifu_.steps[next].kind;
            if (kind == KifuKind::Closed || kind == KifuKind::Resumed) {
                at_ = next + 1;
                // Closed and Resumed are markers only; after Resumed the state is cut back the way
                // a resumed game comes back.
                if (kind == KifuKind::Resumed) ResumeLikeSavedGame();
                continue;
            }
            if (game.GameState != kStatePlaying) Bad(Tr("Kifu", "札を待っていないところに手があります"));
            if (kind == KifuKind::SageStop) {
                Take(KifuKind::SageStop);
                if (!game.SageFlag || game.SagePlayer != 0) Bad(Tr("Kifu", "下げていないのに下げの取消があります"));
                SageCanButtonClick(game, ports_);
                continue;
            }
            // Asking for seat 0's Play refuses anything else here, such as a computer's step.
            const KifuStep& s = Take(KifuKind::Play, 0);
            if (game.Players[0].Tefuda[s.value] == kNoFuda) Bad(Tr("Kifu", "手札のその場所は空です"));
            if (game.Players[0].Tefuda[s.value] != s.card) Bad(Tr("Kifu", "手札の札が違います"));
            MyFudaPlay(game, ports_, s.value);
        }
        // A finished game ends with its result; anything after it is not ours.
        if (at_ < kifu_.steps.size()) {
            // Month 12 is used so the fault text names the game's end.
            month_ = 12;
            Bad(Tr("Kifu", "ゲームの終わりの後に手順があります"));
        }
    }

    // A game resumed from the saved-game file comes back without what that file lacks.
    void ResumeLikeSavedGame() {
        for (ComPlanRecord& plan : game.ComPlan) plan.Active = false;
        for (PlayerRecord& rec : game.Players) rec.TeyakuShown = 0;
    }

    const Kifu& kifu_;
    bool keep_;
    std::size_t at_ = 0;
    bool waitSeen_ = false;
    int step_ = -1;
    int month_ = 0;
    int move_ = 0;
    std::array<ComLevel, kPlayers> levels_{};
    ReplayRandom random_;
    ReplayDecider decider_;
    ReplayTable table_;
    MemorySettings settings_;
    GameMonthSteps steps_;
    NoRecords records_;
    Ports ports_;
};

double ReplayRandom::Next() {
    // Take skips only Mistakes draws before a Draw.
    return r_.Take(KifuKind::Draw).draw;
}

void ReplayRandom::FillScaled(std::span<int> draws, int n) {
    const KifuStep& s = r_.Take(KifuKind::Fill);
    // A fill must match both the scale and the count before its values are copied in.
    if (s.value != n || s.fill.size() != draws.size()) r_.Bad(Tr("Kifu", "大きさの違う切り混ぜがあります"));
    std::copy(s.fill.begin(), s.fill.end(), draws.begin());
}

int ReplayDecider::TefudaChoice(Game& game, int player) {
    const KifuStep& s = r_.Take(KifuKind::Play, player);
    // The record's slot must hold a card and the same card as the rules' hand.
    if (game.Players[player].Tefuda[s.value] == kNoFuda) r_.Bad(Tr("Kifu", "手札のその場所は空です"));
    if (game.Players[player].Tefuda[s.value] != s.card) r_.Bad(Tr("Kifu", "手札の札が違います"));
    return s.value;
}

int ReplayDecider::BafudaChoice(const Game& game, int player, int, FudaCode, int s1, int s2) {
    const KifuStep& s = r_.Take(KifuKind::Take, player);
    // The recorded slot must be one of the two offered and hold the recorded card.
    if (s.value != s1 && s.value != s2) r_.Bad(Tr("Kifu", "取った場札が二枚のどちらでもありません"));
    if (game.BafudaCode[s.value] != s.card) r_.Bad(Tr("Kifu", "取った場札が違います"));
    return s.value;
}

bool ReplayDecider::SageChoice(const Game&, int player, Random&) {
    // The computer's decision is not rerun, so the Game draws it made while deciding are skipped
    // and only its answer is used.
    return r_.Take(KifuKind::Sage, player, true).value != 0;
}

void ReplayTable::SetOddslabel(int index, const std::string& text) {
    // The same condition marks a deal as in RecordingTable::SetOddslabel.
    if (index == 0 && !text.empty()) r_.DealSeen();
}

void ReplayTable::TorifudaDraw(int player) {
    r_.Frame("player " + std::to_string(player));
}

int ReplayTable::OyaKimeShow() {
    return r_.Take(KifuKind::OyaPick).value;
}

int ReplayTable::BafudaChoiceWait(int s1, int s2) {
    // Framed before the answer, so the frame shows the choice still open.
    r_.Frame("choice");
    const KifuStep& s = r_.Take(KifuKind::Take, 0);
    if (s.value != s1 && s.value != s2) r_.Bad(Tr("Kifu", "取った場札が二枚のどちらでもありません"));
    if (r_.game.BafudaCode[s.value] != s.card) r_.Bad(Tr("Kifu", "取った場札が違います"));
    return s.value;
}

bool ReplayTable::SageAsk(const std::string&) {
    r_.Frame("choice");
    return r_.Take(KifuKind::Sage, 0).value != 0;
}

MonthResultButton ReplayTable::MonthResultShow(const MonthResultSheet& sheet) {
    r_.MonthSeen();
    // Answers as a player would: to the game's end after the last month, else the next month.
    return sheet.lastMonth ? MonthResultButton::GameEnd : MonthResultButton::NextMonth;
}

bool ReplayTable::GameResultShow(const GameResultSheet&) {
    r_.GameSeen();
    return false;
}

}  // namespace

std::string KifuFaultText(const KifuFault& fault) {
    // Month, move and reason are put into one translated line.
    return Arg(Tr("Kifu", "%1月 %2手目：%3"),
               {std::to_string(fault.month), std::to_string(fault.move), fault.what});
}

KifuReplayResult KifuReplay(const Kifu& kifu, const Game& setup, bool keepFrames) {
    Replayer r(kifu, setup, keepFrames);
    // Runs the replay once, and the result is moved out of the replayer.
    r.Run();
    return std::move(r.result);
}

}  // namespace hana
