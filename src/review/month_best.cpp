/*
 * Searches and replays the human's month by running the game's own rules on a silent table.
 * CursorRandom replays the recorded draws, and ModelDecider plays the computer seats by level.
 * BranchTable answers the human's questions inside a turn, either from a growing script of answers
 * or from a given line. Searcher::Best tries every hand card (and the sage stop) with every
 * combination of answers, recursing between turn cycles and remembering positions by KeyOf. Follow
 * replays a given line for MonthLineValue, MonthPlayedTo, MonthLineFrames and MonthAskedAt.
 * Exceptions carry control out of the rules: MonthOver at the month's result, OffLine on a
 * mismatch, Asked at a requested choice.
 */
#include "review/month_best.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "com/easy_decider.h"
#include "com/rule_decider.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/silent_table.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"

namespace hana {

namespace {

// Lies below any real month total, so the first line tried always beats it. It is the same -32768
// that MonthLineValue promises.
constexpr int kNoLine = -32768;

// Thrown when the month's result is to be shown: the month is over for the search.
struct MonthOver {};
// Thrown when a given line does not fit the month it is played on.
struct OffLine {};
// Thrown when a followed line reaches the choice it was asked to stop at.
struct Asked {
    MonthMoment moment;
};

// The recorded draws one after another, then a fixed stream of its own.
class CursorRandom final : public Random {
  public:
    // Keeps only a reference to the draws, so the vector must outlive this object. `at` is public
    // so callers can read how far the chance has gone.
    CursorRandom(const std::vector<double>& draws, std::size_t at) : draws_(draws), at(at) {}
    // Reseeding does nothing, so the stream stays the same on every look.
    void Reseed() override {}
    double Next() override {
        const std::size_t i = at++;
        if (i < draws_.size()) return draws_[i];
        // Past the recorded draws, each value depends only on its index `i`, so every replay draws
        // the same numbers. The top 53 bits divided by 2^53 give a value in [0, 1).
        std::uint64_t z = 0x9E3779B97F4A7C15ull * (i + 1);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }

  private:
    const std::vector<double>& draws_;

  public:
    std::size_t at;
};

// The computer seats as the model has them.
class ModelDecider final : public ComDecider {
  public:
    // Easy seats make their mistakes from the month's own mistake stream. Every other level,
    // Strong included, is played by the rule-based player, which is why MonthBestSearch marks a
    // Strong month as inexact.
    ModelDecider(const MonthModel& model, Random& mistakes) : model_(model), easy_(mistakes) {}
    int TefudaChoice(Game& game, int player) override { return Seat(player).TefudaChoice(game, player); }
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override {
        return Seat(player).BafudaChoice(game, player, handSlot, card, s1, s2);
    }
    bool SageChoice(const Game& game, int player, Random& random) override {
        return Seat(player).SageChoice(game, player, random);
    }

  private:
    ComDecider& Seat(int player) {
        if (model_.levels[player] == ComLevel::Easy) return easy_;
        return rule_;
    }
    const MonthModel& model_;
    EasyDecider easy_;
    RuleDecider rule_;
};

// The human's questions inside a turn cycle, answered from a script of choices that grows
// as new questions come up: answer and number of answers per question.
using Script = std::vector<std::pair<int, int>>;

class BranchTable final : public SilentTable {
  public:
    BranchTable(const Game& game, Script& script, std::vector<HumanChoice>& choices)
        : game_(game), script_(script), choices_(choices) {}
    // Counts the questions answered from the script in this run; Best cuts the script back to this
    // length.
    std::size_t asked = 0;
    // A given line to follow instead of a script, and the choice of it to stop at.
    const std::vector<HumanChoice>* line = nullptr;
    std::size_t lineAt = 0;
    // SIZE_MAX means never stop.
    std::size_t stopAt = SIZE_MAX;
    // The table as it stood after each capture, each question and at the month's end.
    std::vector<KifuFrame>* frames = nullptr;
    int month = 0;

    void TorifudaDraw(int player) override { Frame("player " + std::to_string(player)); }
    // In line mode, the stop check comes before a choice is used, so Asked reports the table
    // before that choice. In script mode, answer 0 takes `s1` and answer 1 takes `s2`.
    int BafudaChoiceWait(int s1, int s2) override {
        int chosen = s1;
        Frame("choice");
        if (line) {
            if (lineAt == stopAt) throw Asked{{game_, s1, s2}};
            const HumanChoice& c = Next(HumanChoice::Take);
            if (c.value != s1 && c.value != s2) throw OffLine{};
            chosen = c.value;
        } else {
            chosen = Ask(2) == 0 ? s1 : s2;
        }
        // Records the card lying on the field at the chosen slot, read before the rules move it.
        choices_.push_back({HumanChoice::Take, chosen, game_.BafudaCode[chosen]});
        return chosen;
    }
    bool SageAsk(const std::string&) override {
        Frame("choice");
        // A moment with both slots at -1 stands for a sage question.
        if (line && lineAt == stopAt) throw Asked{{game_, -1, -1}};
        // In script mode, answer 0 means yes, so the search tries the sage first.
        const bool sage = line ? Next(HumanChoice::Sage).value != 0 : Ask(2) == 0;
        choices_.push_back({HumanChoice::Sage, sage ? 1 : 0, kNoFuda});
        return sage;
    }
    MonthResultButton MonthResultShow(const MonthResultSheet&) override {
        Frame("month end");
        // Throwing stops the rules at the month's end. Cycle catches it and reports the month as
        // over.
        throw MonthOver{};
    }

  private:
    // The move and human counts are both taken from `lineAt`, the line choices used so far, which
    // stays 0 in script mode. Step -1 marks a frame that no record step produced.
    void Frame(std::string caption) {
        if (frames == nullptr) return;
        const int made = static_cast<int>(lineAt);
        frames->push_back(KifuFrame{game_, month, made, -1, std::move(caption), made});
    }
    int Ask(int answers) {
        // A question beyond the script is added with answer 0. Earlier entries replay the answers
        // already chosen, so each run follows the same prefix as the last and differs only where
        // NextScript moved it.
        if (asked == script_.size()) script_.push_back({0, answers});
        return script_[asked++].first;
    }
    const HumanChoice& Next(HumanChoice::Kind kind) {
        // Running past the end of the line, or meeting a choice of a different kind, means the
        // line does not fit.
        if (lineAt >= line->size() || (*line)[lineAt].kind != kind) throw OffLine{};
        return (*line)[lineAt++];
    }
    const Game& game_;
    Script& script_;
    std::vector<HumanChoice>& choices_;
};

// A position between turn cycles, with where the month's chance stands.
struct Node {
    Game game;
    std::size_t gameAt = 0;
    std::size_t mistakesAt = 0;
};

template <typename T>
void Put(std::string& key, const T& value) {
    // The key is built from the raw bytes of each value, so two positions match only when these
    // fields match byte for byte.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything that decides how the month goes on from a position.
std::string KeyOf(const Node& n) {
    // The draw positions go into the key because the same table, with the chance at a different
    // point, goes on differently.
    std::string key;
    key.reserve(512);
    const Game& g = n.game;
    for (const PlayerRecord& r : g.Players) {
        Put(key, r.Tefuda);
        Put(key, r.ToriHikari);
        Put(key, r.ToriTane);
        Put(key, r.ToriTan);
        Put(key, r.ToriKasu);
        Put(key, r.TeyakuShown);
        Put(key, r.DekiyakuFlag);
        Put(key, r.DekiyakuCount);
        Put(key, r.NewDekiyaku);
        Put(key, r.Score);
    }
    Put(key, g.BafudaCode);
    Put(key, g.YamaCount);
    Put(key, g.SageFlag);
    Put(key, g.SagePlayer);
    // The computer plans are part of the key because they steer how those seats play next.
    for (const ComPlanRecord& plan : g.ComPlan) {
        Put(key, plan.Active);
        Put(key, plan.TargetPlayer);
        Put(key, plan.TargetFuda);
    }
    Put(key, n.gameAt);
    Put(key, n.mistakesAt);
    return key;
}

class Searcher {
  public:
    Searcher(const MonthModel& model, int base, bool remember)
        : model_(model), base_(base), remember_(remember) {}

    long positions = 0;

    // One turn cycle from `node`: the hand card in `slot` (or the sage stop for -1) with the
    // script's answers. True when the month ended; `node` then holds the game at its end.
    bool Cycle(Node& node, int slot, BranchTable& table, std::vector<HumanChoice>& choices) {
        // Fresh cursors start at the node's draw positions, so a child's chance carries on exactly
        // where its parent's stopped.
        CursorRandom chance(model_.gameDraws, node.gameAt);
        CursorRandom mistakes(model_.mistakeDraws, node.mistakesAt);
        ModelDecider com(model_, mistakes);
        Ports ports{table, chance, settings_, steps_, records_, &com};
        // `steps_` belongs to the searcher, but its ports live on this stack frame, so they are
        // pointed to again on every cycle.
        steps_.ports = &ports;
        bool over = false;
        try {
            // A slot of -1 means the sage stop, recorded with value 1.
            if (slot < 0) {
                choices.push_back({HumanChoice::Stop, 1, kNoFuda});
                SageCanButtonClick(node.game, ports);
            } else {
                choices.push_back({HumanChoice::Play, slot, node.game.Players[0].Tefuda[slot]});
                MyFudaPlay(node.game, ports, slot);
            }
        } catch (const MonthOver&) {
            over = true;
        }
        // Saves how far both streams went, for the next cycle and for the position's key.
        node.gameAt = chance.at;
        node.mistakesAt = mistakes.at;
        return over || node.game.GameState != kStatePlaying;
    }

    // The best total from `node` and the line that reaches it.
    int Best(const Node& node, std::vector<HumanChoice>& line) {
        std::string key;
        if (remember_) {
            key = KeyOf(node);
            if (const auto it = memo_.find(key); it != memo_.end()) {
                line = it->second.second;
                return it->second.first;
            }
        }
        ++positions;
        int best = kNoLine;
        std::vector<HumanChoice> bestLine;
        const Game& g = node.game;
        // The stop is tried, as slot -1, only when the human holds the sage.
        const bool stop = g.SageFlag && g.SagePlayer == 0;
        for (int slot = stop ? -1 : 0; slot < kTefudaSlots; ++slot) {
            if (slot >= 0 && g.Players[0].Tefuda[slot] == kNoFuda) continue;
            Script script;
            // Each run starts from a fresh copy of the node. The first run uses an empty script,
            // so every question gets answer 0.
            do {
                Node child = node;
                std::vector<HumanChoice> choices;
                BranchTable table(child.game, script, choices);
                const bool over = Cycle(child, slot, table, choices);
                // Drops answers this run never reached, so NextScript only varies the questions
                // that were actually asked.
                script.resize(table.asked);
                int value;
                if (over) {
                    // The value is the score gained since the month's start (`base_`), not the raw
                    // score.
                    value = child.game.Players[0].Score - base_;
                } else {
                    std::vector<HumanChoice> rest;
                    value = Best(child, rest);
                    choices.insert(choices.end(), rest.begin(), rest.end());
                }
                // On equal totals the first line found is kept, which is the lower slot and the
                // earlier answers.
                if (value > best) {
                    best = value;
                    bestLine = std::move(choices);
                }
            } while (NextScript(script));
        }
        // The best line is stored together with its total, so a later hit can hand back both.
        if (remember_) memo_.emplace(std::move(key), std::make_pair(best, bestLine));
        line = std::move(bestLine);
        return best;
    }

  private:
    // The next combination of answers, the last question first; false when all are done.
    static bool NextScript(Script& script) {
        // Works like an odometer, changing the last question first. For example, answers
        // {(0,2),(1,2)} become {(1,2)}: the second question is asked again on the next run and
        // starts over from 0. Answers {(1,2),(1,2)} are all used up, and the function returns
        // false.
        while (!script.empty() && script.back().first + 1 == script.back().second)
            script.pop_back();
        if (script.empty()) return false;
        ++script.back().first;
        return true;
    }

    const MonthModel& model_;
    int base_;
    bool remember_;
    MemorySettings settings_;
    GameMonthSteps steps_;
    NoRecords records_;
    std::unordered_map<std::string, std::pair<int, std::vector<HumanChoice>>> memo_;
};

Node StartNode(const Game& start) {
    Node node{start, 0, 0};
    // Every searched position is copied from this one, so the display wait and the field window
    // are switched off for all of them.
    node.game.DisplayWait = 0;
    node.game.ShowBaWindow = false;
    return node;
}

}  // namespace

MonthModel MonthModelOf(const KifuMonth& month) {
    return MonthModel{month.levels, month.gameDraws, month.mistakeDraws};
}

MonthBest MonthBestSearch(const Game& start, const MonthModel& model, bool remember) {
    MonthBest result;
    // The answer is inexact if either computer seat is Strong, because ModelDecider plays such a
    // seat by the rules instead.
    result.exact = model.levels[1] != ComLevel::Strong && model.levels[2] != ComLevel::Strong;
    // Not playing leaves a best of 0 with an empty line.
    if (start.GameState != kStatePlaying) return result;
    // Using the start's score as the base makes `best` the month total counted from here.
    Searcher searcher(model, start.Players[0].Score, remember);
    result.best = searcher.Best(StartNode(start), result.line);
    result.positions = searcher.positions;
    return result;
}

namespace {

// Plays whole turn cycles of `line` from the start; the position after them, or the month's
// end. Throws OffLine when the line does not fit.
struct Followed {
    Node node;
    bool over = false;
    std::size_t used = 0;
};

// With `stopAt`, throws Asked when the line's choice of that index is to be made.
Followed Follow(const Game& start, const MonthModel& model, const std::vector<HumanChoice>& line,
                std::size_t cycles, std::size_t stopAt = SIZE_MAX,
                std::vector<KifuFrame>* frames = nullptr) {
    // Only the searcher's Cycle is used here, so there is no memo.
    Searcher searcher(model, start.Players[0].Score, false);
    Followed f{StartNode(start)};
    // In line mode the table never asks the script, so one empty script serves every cycle.
    Script script;
    // Each pass takes one Play or Stop from the line. The table then takes that turn's Take and
    // Sage answers.
    for (std::size_t cycle = 0; cycle < cycles && f.used < line.size() && !f.over; ++cycle) {
        // Stopping at the start of a turn reports the wait for a card, with both slots at -1.
        if (f.used == stopAt) throw Asked{{f.node.game, -1, -1}};
        const HumanChoice& c = line[f.used++];
        int slot;
        if (c.kind == HumanChoice::Stop) {
            // A stop fits only while the human holds the sage.
            if (!f.node.game.SageFlag || f.node.game.SagePlayer != 0) throw OffLine{};
            slot = -1;
        } else if (c.kind == HumanChoice::Play) {
            if (c.value < 0 || c.value >= kTefudaSlots ||
                f.node.game.Players[0].Tefuda[c.value] == kNoFuda)
                throw OffLine{};
            slot = c.value;
        } else {
            // A Take or Sage where a turn should begin does not fit the line.
            throw OffLine{};
        }
        std::vector<HumanChoice> choices;
        BranchTable table(f.node.game, script, choices);
        table.line = &line;
        table.lineAt = f.used;
        table.stopAt = stopAt;
        table.frames = frames;
        table.month = start.TukiNo;
        f.over = searcher.Cycle(f.node, slot, table, choices);
        // Moves past the answers the table used during the turn.
        f.used = table.lineAt;
    }
    return f;
}

}  // namespace

int MonthLineValue(const Game& start, const MonthModel& model,
                   const std::vector<HumanChoice>& line) {
    if (start.GameState != kStatePlaying) return kNoLine;
    try {
        const Followed f = Follow(start, model, line, line.size());
        // The line must end the month and be used up exactly. Leftover choices, or a month still
        // running, give kNoLine.
        if (f.over && f.used == line.size())
            return f.node.game.Players[0].Score - start.Players[0].Score;
    } catch (const OffLine&) {
    }
    return kNoLine;
}

std::optional<MonthPosition> MonthPlayedTo(const Game& start, const MonthModel& model,
                                           const std::vector<HumanChoice>& line, int cycles) {
    if (start.GameState != kStatePlaying) return std::nullopt;
    try {
        const Followed f = Follow(start, model, line, static_cast<std::size_t>(cycles));
        if (f.over) return std::nullopt;
        MonthPosition p{f.node.game, model};
        // Draws already used are cut away so the position's model starts again at index 0, which
        // lets the position serve as a new, smaller start. `min` covers turns that ran past the
        // recorded draws.
        p.model.gameDraws.erase(p.model.gameDraws.begin(),
                                p.model.gameDraws.begin() +
                                    static_cast<std::ptrdiff_t>(std::min(f.node.gameAt, p.model.gameDraws.size())));
        p.model.mistakeDraws.erase(
            p.model.mistakeDraws.begin(),
            p.model.mistakeDraws.begin() +
                static_cast<std::ptrdiff_t>(std::min(f.node.mistakesAt, p.model.mistakeDraws.size())));
        return p;
    } catch (const OffLine&) {
        return std::nullopt;
    }
}

std::vector<KifuFrame> MonthLineFrames(const Game& start, const MonthModel& model,
                                       const std::vector<HumanChoice>& line) {
    std::vector<KifuFrame> frames;
    if (start.GameState != kStatePlaying) return frames;
    // The first frame shows the table before any choice, with move and human counts at 0.
    frames.push_back(KifuFrame{start, start.TukiNo, 0, -1, "start", 0});
    try {
        // If the line stops fitting, the frames collected up to that point are still returned.
        Follow(start, model, line, line.size(), SIZE_MAX, &frames);
    } catch (const OffLine&) {
    }
    return frames;
}

std::optional<MonthMoment> MonthAskedAt(const Game& start, const MonthModel& model,
                                        const std::vector<HumanChoice>& line, std::size_t index) {
    if (start.GameState != kStatePlaying || index >= line.size()) return std::nullopt;
    try {
        // If Follow returns normally, the choice was never reached, and the result is none.
        Follow(start, model, line, line.size(), index);
    } catch (const Asked& asked) {
        return asked.moment;
    } catch (const OffLine&) {
    }
    return std::nullopt;
}

}  // namespace hana
