/*
 * Settles a month and applies the result. MonthEnd logs the end and fills the special yaku counts.
 * In a special end it also clears 飛込み and 抜け役 and blows out the teyaku. MonthSettlementCompute
 * then builds the result sheet and totals without touching the game, and MonthSettlementApply
 * writes the scores, counters and next dealer. Kind 1 goes through NoDekiyakuEnd and every other
 * kind through DekiyakuEnd; RowWriter keeps the credit list in step with the sheet rows.
 */
#include "play/month_end.h"

#include <string>

#include "core/kan_text.h"
#include "core/month_flow.h"
#include "core/score_add.h"
#include "lang/tr.h"
#include "play/dekiyaku.h"
#include "play/special_yaku.h"

namespace hana {

namespace {

// Builds the rows, keeping the credits in step with them.
class RowWriter {
  public:
    // Keeps a reference to the settlement, so the writer must not outlive it; the suffix is
    // appended to every cell it formats.
    RowWriter(MonthSettlement& out, std::string suffix) : out_(out), suffix_(std::move(suffix)) {}

    // The holder receives 2A, each other player pays A.
    void Credit(int owner, int amount, const std::string& name, bool special, int index) {
        // Example: amount 12 for owner 1 gives -12, 24, -12; the payers' cells are red and the
        // owner's is not, and the amounts are before the field rate.
        MonthResultRow row;
        for (int p = 0; p < kPlayers; ++p) {
            row.amounts[p] =
                p == owner ? Cell(2 * amount, false, false) : Cell(-amount, false, true);
        }
        row.name = name;
        Push(std::move(row), owner, special, index);
    }

    // Every row lands on the sheet, but only an owner of 0 or more adds a credit; the sage penalty
    // row passes -1 and raises no counter.
    void Push(MonthResultRow row, int owner, bool special, int index) {
        out_.sheet.rows.push_back(std::move(row));
        if (owner >= 0) out_.credits.push_back({owner, special, index});
    }

    // The text shows the unmultiplied amount; the field rate appears only through the suffix.
    ResultCell Cell(int ten, bool showTen, bool red) const {
        return {KanText(ten, showTen) + suffix_, red};
    }
    const std::string& Suffix() const { return suffix_; }

  private:
    MonthSettlement& out_;
    std::string suffix_;
};

// The order list sets the row order on the sheet; an index whose count is 0 adds no row.
void SpecialRows(const Game& game, RowWriter& rows, int player, std::initializer_list<int> order) {
    const auto& count = game.Players[player].DekiyakuCount;
    for (int index : order) {
        // A player credited twice with 飛込み gets a row for each.
        for (int n = 0; n < count[index]; ++n) {
            rows.Credit(player, SpecialValue(index), SpecialNameReturn(index), true, index);
        }
    }
}

// Kind 1: the month was played to the last card with no sage standing.
void NoDekiyakuEnd(const Game& game, MonthSettlement& out, RowWriter& rows) {
    const bool special = SpecialEndCheck(game);
    std::array<int, kPlayers> points{};
    // Card points, with 88 as the mark that every comparison below measures against.
    for (int p = 0; p < kPlayers; ++p) points[p] = TorifudaPoint(game, p);

    std::array<int, kPlayers> pay{};
    int oya = game.OyaPlayer;
    for (int o = 0; o < kPlayers; ++o) {
        const auto& count = game.Players[o].DekiyakuCount;
        // 二八 and 素十六 grow with the points and chaff past their thresholds.
        const std::array<std::pair<int, int>, 3> bigOnes{{
            {kSouhachi, 120},
            {kNihachi, 120 + 12 * (points[o] - 168)},
            {kSu16, 144 + 24 * (SuCount(game, o) - 16)},
        }};
        // Only a count of exactly 1 pays. Example: 二八 at 172 points pays 120 + 12 * 4 = 168, and
        // 素十六 with 18 chaff pays 144 + 24 * 2 = 192.
        for (const auto& [index, amount] : bigOnes) {
            if (count[index] != 1) continue;
            rows.Credit(o, amount, SpecialNameReturn(index), true, index);
            // `pay` holds each holder's big-yaku sum for the special-end totals.
            pay[o] += amount;
            // Ends as the last seat in order that holds one of these, or stays the current dealer
            // if none does; it is used only in a special end.
            oya = o;
        }
        // A special end pays neither 抜け役 nor 飛込み.
        if (!special) SpecialRows(game, rows, o, {kNukeyaku, kTobikomi});
    }

    for (int i = 0; i < kPlayers; ++i) {
        // j and k are the two other seats in turn order; e.g. i = 2 gives j = 0 and k = 1.
        const int j = (i + 1) % kPlayers;
        const int k = (i + 2) % kPlayers;
        ResultCell& cell = out.sheet.torifudaScore[i];
        if (special) {
            // This is the same condition SpecialCheck uses for 総八, and then every seat's card
            // score reads 0.
            if (points[0] == 88 && points[1] == 88) {
                cell.text = "0";
            } else if (points[i] - 88 < 80) {
                cell.text = Tr("MonthResult", "－");
            } else {
                cell.text = Arg(Tr("Score", "%1点"), {std::to_string(points[i] - 88)});
            }
            // A special end pays only the big ones: pay = {168, 0, 0} gives 336, -168, -168 before
            // the field rate.
            out.total[i] = (2 * pay[i] - pay[j] - pay[k]) * game.BaRate;
        } else {
            const int over = points[i] - 88;
            // A non-negative excess gets a leading space; a negative one is shown red.
            cell.text = (over >= 0 ? " " : "") + Arg(Tr("Score", "%1点"), {std::to_string(over)}) +
                        rows.Suffix();
            cell.red = over < 0;
            // With `special` false, no seat has 素十六, 総八 or 二八 counted, so SpecialTotal here sums
            // only 飛込み and 抜け役. Example: 100 points and no specials gives 12 times BaRate.
            out.total[i] =
                (over + 2 * SpecialTotal(game, i) - SpecialTotal(game, j) - SpecialTotal(game, k)) *
                game.BaRate;
        }
    }
    // A special end passes the deal to the big-yaku holder found above; otherwise the card points
    // decide.
    out.nextOya = special ? oya : NextOya(game);
    out.sheet.endFlag = MonthEndFlag::NoDekiyakuEnd;
}

// Kinds 3 to 7: a dekiyaku or a sage ended the month.
void DekiyakuEnd(const Game& game, MonthSettlement& out, RowWriter& rows, int kind, int q, int r) {
    // d is each seat's dekiyaku value, k its 飛込み and 抜け役 value, e its dekiyaku share and g its
    // sage penalty share.
    std::array<int, kPlayers> d{}, k{}, e{}, g{};
    for (int p = 0; p < kPlayers; ++p) {
        d[p] = DekiyakuTotal(game, p);
        k[p] = TobikomiNukeyakuTotal(game, p);
    }
    // Seats are 0, 1 and 2, so 3 - q - r is the remaining seat; e.g. q = 0 and r = 2 give 1.
    const int third = kind == 6 ? 3 - q - r : -1;
    for (int i = 0; i < kPlayers; ++i) {
        if (kind == 6) {
            // q collects its own dekiyaku from both other seats, and r collects double its own
            // from q alone. The third seat's flags are ignored, and the three shares sum to zero;
            // e.g. d[q] = 10 and d[r] = 5 give 10, 0, -10.
            e[i] = i == q ? 2 * d[q] - 2 * d[r] : i == r ? 2 * d[r] - d[q] : -d[q];
        } else {
            // Each seat is paid its dekiyaku by each other seat: d = {10, 0, 0} gives 20, -10,
            // -10.
            e[i] = 3 * d[i] - (d[0] + d[1] + d[2]);
        }
        // Only a withdrawn sage (kind 4) or a beaten one (kind 6) charges the penalty; otherwise g
        // stays 0.
        if (kind == 4 || kind == 6) g[i] = SagePenalty(game, q, i);
        // 飛込み and 抜け役 settle the same zero-sum way in every kind.
        const int f = 3 * k[i] - (k[0] + k[1] + k[2]);
        out.total[i] = (e[i] + f + g[i]) * game.BaRate;
    }
    // The stopping or sage player deals next, except in kind 6, where the new maker does.
    out.nextOya = kind == 6 ? r : q;

    // Calls `write` for each set flag in ascending index order.
    auto flagRows = [&](int player, auto&& write) {
        for (int v = 0; v < kDekiyakuKinds; ++v) {
            if (game.Players[player].DekiyakuFlag[v]) write(v);
        }
    };
    for (int n = 0; n < kPlayers; ++n) {
        // Card points are not scored in these kinds, so each seat shows a dash.
        out.sheet.torifudaScore[n] = {"-", false};
        // Kind 6 credits its flags below instead, because r is paid by q alone and the third
        // seat's flags get no row.
        if (kind != 6) {
            flagRows(n, [&](int v) {
                rows.Credit(n, DekiyakuValue(v), DekiyakuNameReturn(v), false, v);
            });
        }
        // 飛込み comes before 抜け役 here, the reverse of the kind 1 order.
        SpecialRows(game, rows, n, {kTobikomi, kNukeyaku});
    }
    if (kind == 6) {
        flagRows(q,
                 [&](int v) { rows.Credit(q, DekiyakuValue(v), DekiyakuNameReturn(v), false, v); });
        // The new maker is paid double by the sage player alone.
        flagRows(r, [&](int v) {
            MonthResultRow row;
            row.amounts[q] = rows.Cell(-2 * DekiyakuValue(v), false, true);
            row.amounts[r] = rows.Cell(2 * DekiyakuValue(v), false, false);
            // The third seat takes no part in r's dekiyaku, so its cell reads 0.
            row.amounts[third] = {"0" + rows.Suffix(), false};
            row.name = DekiyakuNameReturn(v);
            // r owns the row, so it still raises r's dekiyaku counter.
            rows.Push(std::move(row), r, false, v);
        });
    }
    if (kind == 4 || kind == 6) {
        // h is one non-sage seat's share: half of each newly made dekiyaku, rounded down per
        // entry. Example: values 10 and 5 give 5 + 2 = 7, and the sage pays 14.
        const int h = SagePenalty(game, q, (q + 1) % kPlayers);
        MonthResultRow row;
        for (int p = 0; p < kPlayers; ++p) {
            row.amounts[p] = p == q ? rows.Cell(-2 * h, true, true) : rows.Cell(h, true, false);
        }
        row.name = kind == 4 ? Tr("Yaku", "下げ取消") : Tr("Yaku", "下げ叩き");
        rows.Push(std::move(row), -1, false, 0);
    }
    out.sheet.endFlag = MonthEndFlag::DekiyakuEnd;
}

// Totals already include the field rate, so they carry no suffix; negative totals are red.
ResultCell TotalCell(int ten) {
    return {KanText(ten, true), ten < 0};
}

}  // namespace

MonthSettlement MonthSettlementCompute(const Game& game, int kind, int q, int r) {
    MonthSettlement out;
    // The suffix is empty at rate 1 and "×N" otherwise.
    RowWriter rows(out, game.BaRate == 1 ? std::string() : "×" + std::to_string(game.BaRate));
    if (kind == 1) {
        NoDekiyakuEnd(game, out, rows);
    } else {
        DekiyakuEnd(game, out, rows, kind, q, r);
    }

    MonthResultSheet& sheet = out.sheet;
    sheet.caption = Arg(Tr("Result", "%1月の結果"), {std::to_string(game.TukiNo)});
    sheet.playerNames = game.PlayerNames;
    for (int p = 0; p < kPlayers; ++p) {
        sheet.score[p] = TotalCell(out.total[p]);
        // Previews the running score after this month with the same AddScore the apply step uses,
        // without writing it.
        sheet.progressScore[p] = TotalCell(AddScore(game.Players[p].Score, out.total[p]));
    }
    sheet.lastMonth = game.TukiNo == 12;
    return out;
}

void MonthSettlementApply(Game& game, const MonthSettlement& settlement) {
    for (int p = 0; p < kPlayers; ++p) {
        game.Players[p].Score = AddScore(game.Players[p].Score, settlement.total[p]);
    }
    // Each credit raises a game-wide counter by one, so two 飛込み rows add two.
    for (const YakuCredit& credit : settlement.credits) {
        PlayerRecord& rec = game.Players[credit.player];
        std::int16_t& counter = credit.special ? rec.GameSpecialCount[credit.index]
                                               : rec.GameDekiyakuCount[credit.index];
        counter = AddScore(counter, 1);
    }
    game.OyaPlayer = static_cast<std::int16_t>(settlement.nextOya);
}

void MonthEnd(Game& game, Ports& ports, int kind, int q, int r) {
    game.Log.Append({MonthLogKind::MonthEnd, static_cast<std::int8_t>(q), kNoFuda, 0,
                     static_cast<std::int16_t>(kind)});
    // Order matters: MonthSettlementCompute reads the counts filled here and expects a special end
    // to be cleared and blown out first.
    SpecialCheck(game);
    if (kind == 1 && SpecialEndCheck(game)) {
        TobikomiNukeyakuClear(game);
        ports.steps.TeyakuFukikesi(game);
    }
    const MonthSettlement settlement = MonthSettlementCompute(game, kind, q, r);
    MonthSettlementApply(game, settlement);
    // The record is written after month 12's scores are applied and before TukiNo moves past 12.
    if (game.TukiNo == 12) ports.records.RecordWrite(game);
    // TukiNo advances before the sheet is shown; the caption and lastMonth were already taken from
    // the old value.
    ++game.TukiNo;

    const MonthResultButton button = ports.table.MonthResultShow(settlement.sheet);
    if (button == MonthResultButton::GameEnd) {
        GameEnd(game, ports);
    } else {
        NextMonth(game, ports, settlement.sheet.endFlag);
    }
}

// A seat strictly above both others deals. A two-way tie at the top goes to OyaTieBreak, and a
// three-way tie gives seat 0; e.g. 100, 100, 64 ties seats 0 and 1.
int NextOya(const Game& game) {
    std::array<int, kPlayers> p{};
    for (int i = 0; i < kPlayers; ++i) p[i] = TorifudaPoint(game, i);
    for (int i = 0; i < kPlayers; ++i) {
        if (p[i] > p[(i + 1) % kPlayers] && p[i] > p[(i + 2) % kPlayers]) return i;
    }
    if (p[0] == p[1] && p[1] > p[2]) return OyaTieBreak(game, 0, 1);
    if (p[0] == p[2] && p[2] > p[1]) return OyaTieBreak(game, 0, 2);
    if (p[1] == p[2] && p[2] > p[0]) return OyaTieBreak(game, 1, 2);
    return 0;
}

// Tries cards 0, 8, 28 and 44 in that order, checking a before b at each card; the first one
// captured decides, and seat 0 wins if neither seat holds any.
int OyaTieBreak(const Game& game, int a, int b) {
    for (int card : {0, 8, 28, 44}) {
        if (TorifudaCheck(game, a, card)) return a;
        if (TorifudaCheck(game, b, card)) return b;
    }
    return 0;
}

// Empty entries are worth 0 and add nothing; the sage's -2h balances the h paid to each of the two
// others.
int SagePenalty(const Game& game, int q, int x) {
    int h = 0;
    for (std::int16_t entry : game.Players[q].NewDekiyaku) h += DekiyakuValue(entry) / 2;
    return x == q ? -2 * h : h;
}

}  // namespace hana
