#pragma once

#include <string>
#include <vector>

#include "records/kifu.h"
#include "records/kifu_replay.h"
#include "review/costly.h"
#include "review/month_best.h"

namespace hana {

// "松に鶴を出す", "桜のカスを取る", "下げる", "止める", "下げを取り消す".
std::string ChoiceText(const HumanChoice& choice);
// The choices joined with "、".
std::string LineText(const std::vector<HumanChoice>& line);

// One month looked back on.
struct MonthReview {
    int month = 0;
    int played = 0;  // the human's month total as played, in ten
    MonthBest best;
};

// この月の最善 for every settled month; with `seconds`, how long each took.
std::vector<MonthReview> ReviewMonths(const KifuReplayResult& replay,
                                      std::vector<double>* seconds = nullptr);

// A record as text: the months with their results and bests, then the marked decisions,
// the costliest first.
std::string ReviewText(const Kifu& kifu, const KifuReplayResult& replay,
                       const std::vector<MonthReview>& months,
                       const std::vector<CostlyDecision>& decisions);

}  // namespace hana
