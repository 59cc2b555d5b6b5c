#include "selfplay/self_play.h"

#include <numeric>
#include <sstream>
#include <string_view>

#include "com/card_priority.h"
#include "core/fatal.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/month_start.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/result_sheets.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "search/strong_decider.h"
#include "selfplay/seeded_random.h"
#include "core/silent_table.h"

namespace hana::selfplay {

void Stats::Add(const Stats& other) {
    games += other.games;
    months += other.months;
    turns += other.turns;
    for (std::size_t k = 0; k < endKinds.size(); ++k) endKinds[k] += other.endKinds[k];
    for (const auto& [name, n] : other.fieldLevels) fieldLevels[name] += n;
    for (const auto& [name, n] : other.yaku) yaku[name] += n;
    for (const auto& [name, n] : other.teyaku) teyaku[name] += n;
}

namespace {

// Thrown at the first broken invariant and caught where the game was started.
struct Broken {
    std::string where;
    std::string what;
};

[[noreturn]] void FatalThrows(std::string_view message) {
    throw Broken{"an internal impossibility", std::string(message)};
}

// The table the rules talk to: silent, answering for the human's seat from a seeded
// source, and checking the invariants at every moment the rules show something that has
// to be consistent.
class RefereeTable final : public SilentTable {
  public:
    RefereeTable(Game& game, SeededRandom& policy, Stats& stats, bool checking,
                 const Seating& seating)
        : game_(game), policy_(policy), stats_(stats), checking_(checking), seating_(seating) {}

    int turn = 0;

    // Between turn cycles, with the table waiting for the human's card.
    void CheckWaiting(const char* where) {
        if (!checking_) return;
        // The very check a saved game must pass, since any of these moments can be saved.
        Require(where, WaitingFault(game_));
    }

    // Every half of a turn closes by drawing the player's captured cards; when the pile
    // has lost a card since the last one, a whole turn is done.
    void TorifudaDraw(int) override {
        if (!inMonth_ || game_.YamaCount == yama_) return;
        yama_ = game_.YamaCount;
        ++turn;
        ++stats_.turns;
        if (!checking_) return;
        Require("after a turn", CardPlaces(game_));
        Require("after a turn", TurnBalance(game_));
        Require("after a turn", MonthState(game_));
        Require("after a turn", ScoresBalance(game_));
    }

    // A game that starts in the middle of a month, as a resumed one does.
    void Resume() {
        inMonth_ = true;
        turn = 0;
        yama_ = game_.YamaCount;
        if (game_.SageFlag) sageFlags_ = game_.Players[game_.SagePlayer].DekiyakuFlag;
    }

    // Written by the field-level decision of every month start, and only there.
    void SetOddslabel(int index, const std::string& text) override {
        if (index != 0 || text.empty()) return;
        ++stats_.fieldLevels[text];
        inMonth_ = true;
        turn = 0;
        yama_ = game_.YamaCount;
        if (!checking_) return;
        Require("after the deal", CardPlaces(game_));
        Require("after the deal", TurnBalance(game_));
    }

    void SetSageState(int player, const std::string& text) override {
        if (!text.empty()) sageFlags_ = game_.Players[player].DekiyakuFlag;
    }

    bool BaHyouziShow(const std::string&) override { return policy_.Below(4) == 0; }

    // The turned pile card is in no array while the human chooses: nothing to check here.
    int BafudaChoiceWait(int s1, int s2) override {
        if (seating_.human) {
            const SeatDecision d = BafudaDecisionOf(game_, 0, s1, s2);
            return seating_.human->BafudaChoice(game_, 0, d.handSlot, d.card, s1, s2);
        }
        return policy_.Below(2) == 0 ? s1 : s2;
    }
    int OyaKimeShow() override { return policy_.Below(4); }
    void OyaKimeFudaShow(int, FudaCode) override {}
    void OyaKimeSetPlayer(int, const std::string&) override {}
    void OyaKimeMessage(const std::string&) override {}
    void OyaKimeClose() override {}

    bool SageAsk(const std::string&) override {
        if (seating_.human)
            return seating_.human->SageChoice(game_, 0, *seating_.humanChance);
        return policy_.Below(2) == 0;
    }
    void SageNotice(const std::string&) override {}

    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override {
        const char* where = "at the month's end";
        inMonth_ = false;
        ++stats_.months;
        const int kind = EndKind(sheet);
        ++stats_.endKinds[kind];
        for (const MonthResultRow& row : sheet.rows) ++stats_.yaku[row.name];
        const bool lastMonth = sheet.lastMonth;
        if (!checking_)
            return lastMonth ? MonthResultButton::GameEnd : MonthResultButton::NextMonth;
        Require(where, CardPlaces(game_));
        Require(where, ScoresBalance(game_));
        if (kind == 1 || kind == 7) {
            Require(where, game_.YamaCount == 0 ? std::string()
                                                : "ended as played out with cards in the pile");
            Require(where, PlayedOut(game_));
        }
        // The settlement has counted the month on.
        const int month = game_.TukiNo - 1;
        Require(where, month >= 1 && month <= 12 ? std::string()
                                                 : "TukiNo " + std::to_string(game_.TukiNo));
        Require(where, sheet.lastMonth == (game_.TukiNo == 13)
                           ? std::string()
                           : "the last-month button does not match TukiNo " +
                                 std::to_string(game_.TukiNo));
        Require(where, game_.OyaPlayer >= 0 && game_.OyaPlayer < kPlayers
                           ? std::string()
                           : "next dealer " + std::to_string(game_.OyaPlayer));
        // The settlement may take counts back (a teyaku blown out); after the last month
        // they are what the statistics add.
        Require(where, GameCountsFault(game_, month));
        return sheet.lastMonth ? MonthResultButton::GameEnd : MonthResultButton::NextMonth;
    }

    bool GameResultShow(const GameResultSheet&) override {
        const char* where = "at the game's end";
        ++stats_.games;
        if (seating_.finalScores) {
            for (int p = 0; p < kPlayers; ++p) (*seating_.finalScores)[p] = game_.Players[p].Score;
        }
        if (!checking_) return policy_.Below(2) == 0;
        Require(where,
                game_.TukiNo == 13 ? std::string() : "TukiNo " + std::to_string(game_.TukiNo));
        Require(where, game_.GameState == kStateNoGame
                           ? std::string()
                           : "GameState " + std::to_string(game_.GameState));
        Require(where, ScoresBalance(game_));
        Require(where, GameCountsFault(game_, 12));
        return policy_.Below(2) == 0;
    }
    void RecordRoomShow() override {}

    void TeyakuFudaDraw(CardBox, FudaCode) override {}
    void TeyakuKoukaiShow(const TeyakuHyou& hyou) override {
        for (int row = 0; row < kTeyakuRows; ++row) {
            const std::string& name = hyou.Cells[row * kTeyakuColumns].text;
            if (!name.empty() && name != "-") ++stats_.teyaku[name];
        }
    }
    void TeyakuFukikesiShow(const TeyakuHyou&, const std::string&, const std::string&) override {}
    void TeyakuKoukaiUnload() override {}

  private:
    void Require(const char* where, const std::string& broken) const {
        if (!broken.empty()) throw Broken{where, broken};
    }

    // The kind the month ended with, as far as the table can see it: the sheet's end flag,
    // the sage lines, and whether the sage player made anything after declaring.
    int EndKind(const MonthResultSheet& sheet) const {
        if (sheet.endFlag == MonthEndFlag::NoDekiyakuEnd) return 1;
        for (const MonthResultRow& row : sheet.rows) {
            if (row.name == "下げ取消") return 4;
            if (row.name == "下げ叩き") return 6;
        }
        if (!game_.SageFlag) return 3;
        return game_.Players[game_.SagePlayer].DekiyakuFlag != sageFlags_ ? 5 : 7;
    }

    Game& game_;
    SeededRandom& policy_;
    Stats& stats_;
    const bool checking_;
    const Seating& seating_;
    bool inMonth_ = false;
    std::int16_t yama_ = 0;
    std::array<bool, kDekiyakuKinds> sageFlags_{};
};

// One game's whole setting: its state, chance, the human's policy and the ports.
struct Match {
    Match(std::uint64_t seed, long game, Stats& stats, bool checking, const Seating& seating)
        : mix(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(game)),
          random(SplitMix(mix)),
          policy(SplitMix(mix)),
          seating(seating),
          table(state, policy, stats, checking, this->seating),
          ports{table, random, settings, steps, records, seating.com} {
        steps.ports = &ports;
        state.PlayerNames = {"あなた", "助三郎", "格之進"};
        state.GameState = kStateNoGame;
        state.SortTefuda = policy.Below(2) == 0;
        state.ShowBaWindow = policy.Below(2) == 0;
        CardPriorityMake(state);
    }

    std::uint64_t mix;
    Game state;
    SeededRandom random;
    SeededRandom policy;
    Seating seating;  // the table holds this copy, never the caller's
    RefereeTable table;
    GameMonthSteps steps;
    MemorySettings settings;
    NoRecords records;
    Ports ports;
};

// The human's clicks until the game is over: now and then the withdrawal of a standing
// sage, otherwise a random card of the hand.
void PlayToTheEnd(Match& m) {
    Game& game = m.state;
    for (int cycles = 0; game.GameState == kStatePlaying; ++cycles) {
        if (cycles > 12 * 8) throw Broken{"between turn cycles", "the game does not end"};
        m.table.CheckWaiting("between turn cycles");
        if (m.seating.human) {
            const int slot = m.seating.human->TefudaChoice(game, 0);
            if (slot < 0) throw Broken{"between turn cycles", "seat 0 has no card to play"};
            MyFudaPlay(game, m.ports, slot);
            continue;
        }
        if (game.SageFlag && game.SagePlayer == 0 && m.policy.Below(4) == 0) {
            SageCanButtonClick(game, m.ports);
            continue;
        }
        std::array<int, kTefudaSlots> slots{};
        int n = 0;
        for (int s = 0; s < kTefudaSlots; ++s)
            if (game.Players[0].Tefuda[s] != kNoFuda) slots[n++] = s;
        if (n == 0)
            throw Broken{"between turn cycles", "the table waits for a card the human has not got"};
        MyFudaPlay(game, m.ports, slots[m.policy.Below(n)]);
    }
    if (game.GameState != kStateNoGame)
        throw Broken{"after a turn cycle",
                     "the table stopped in GameState " + std::to_string(game.GameState)};
}

// The first draw after a reseed is the deal's choice of a light shuffle: made to say so.
class LightFirst final : public Random {
  public:
    explicit LightFirst(Random& inner) : inner_(inner) {}
    void Reseed() override {
        inner_.Reseed();
        light_ = true;
    }
    double Next() override {
        if (light_) {
            light_ = false;
            return 0.0;
        }
        return inner_.Next();
    }

  private:
    Random& inner_;
    bool light_ = false;
};

std::optional<Violation> Run(std::uint64_t seed, long game, Stats& stats, bool monthOnly,
                             bool checking, const Seating& seating = {}) {
    SetFatalHandler(FatalThrows);
    Match m(seed, game, stats, checking, seating);
    try {
        if (monthOnly || seating.lastMonths > 0 || seating.lightMonth) {
            Game& g = m.state;
            g.TukiNo = static_cast<std::int16_t>(seating.lastMonths > 0 ? 13 - seating.lastMonths
                                                                         : 12);
            g.OyaPlayer = static_cast<std::int16_t>(m.policy.Below(kPlayers));
            Deck deck{};
            std::iota(deck.begin(), deck.end(), FudaCode{0});
            if (seating.lightMonth) {
                // A deck as gathered: any order, then shuffled lightly by the rules.
                for (int i = kDeckSize - 1; i > 0; --i)
                    std::swap(deck[i], deck[m.policy.Below(static_cast<std::uint32_t>(i + 1))]);
                LightFirst light(m.random);
                MonthStart(g, m.table, light, m.settings, m.steps, deck, false);
            } else {
                MonthStart(g, m.table, m.random, m.settings, m.steps, deck, true);
            }
            g.GameState = kStatePlaying;
        } else {
            NewGame(m.state, m.ports);
        }
        PlayToTheEnd(m);
    } catch (const Broken& broken) {
        return Violation{seed, game, m.state.TukiNo, m.table.turn, broken.where, broken.what};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Violation> PlayGame(std::uint64_t seed, long game, Stats& stats, bool checking) {
    return Run(seed, game, stats, false, checking);
}

std::optional<Violation> PlaySeated(std::uint64_t seed, long game, Stats& stats,
                                    const Seating& seating) {
    return Run(seed, game, stats, false, true, seating);
}

std::optional<Violation> PlayMonth(std::uint64_t seed, long game, Stats& stats, bool checking) {
    return Run(seed, game, stats, true, checking);
}

std::optional<Violation> PlayResumed(const Game& loaded, std::uint64_t seed, Stats& stats) {
    SetFatalHandler(FatalThrows);
    Match m(seed, 0, stats, true, Seating{});
    const auto names = m.state.PlayerNames;
    const auto priority = m.state.CardPriority;
    m.state = loaded;
    m.state.PlayerNames = names;
    m.state.CardPriority = priority;
    m.state.DisplayWait = 0;
    m.state.GameState = kStatePlaying;
    m.table.Resume();
    try {
        PlayToTheEnd(m);
    } catch (const Broken& broken) {
        return Violation{seed, 0, m.state.TukiNo, m.table.turn, broken.where, broken.what};
    }
    return std::nullopt;
}

std::string Describe(const Violation& v) {
    std::ostringstream out;
    out << "invariant broken: seed " << v.seed << ", game " << v.game << ", month " << v.month
        << ", turn " << v.turn << ", " << v.where << ": " << v.what << "\n"
        << "play it again: selfplay --seed " << v.seed << " --first " << v.game << " --games 1";
    return out.str();
}

}  // namespace hana::selfplay
