#include "play/turn_news.h"

#include <string_view>

#include "core/card_array.h"
#include "core/fuda_name.h"
#include "core/month_log.h"
#include "play/dekiyaku.h"

namespace hana {

namespace {

std::string Names(FudaSet cards) {
    std::string names;
    for (int c = 0; c < kDeckSize; ++c) {
        if ((cards & FudaBit(c)) == 0) continue;
        if (!names.empty()) names += "、";
        names += FudaName(c);
    }
    return names;
}

std::string Sentence(const Game& game, const MonthLogEntry& e) {
    const std::string who = game.PlayerNames.at(static_cast<std::size_t>(e.seat));
    const std::string card(FudaName(e.card));
    switch (e.kind) {
        case MonthLogKind::TefudaPlay:
            return e.cards != 0 ? who + "は" + card + "で" + Names(e.cards) + "を取った。"
                                : who + "は" + card + "を場に出した。";
        case MonthLogKind::YamafudaTurn:
            return e.cards != 0 ? who + "の山札は" + card + "、" + Names(e.cards) + "を取った。"
                                : who + "の山札は" + card + "、場に置いた。";
        case MonthLogKind::DealerFour:
            return "場に同じ月の4枚、親の" + who + "が取った。";
        case MonthLogKind::DekiyakuMade:
            return who + "が" + DekiyakuNameReturn(e.detail) + "を作った。";
        case MonthLogKind::SageDeclare:
            return who + "が下げた。";
        case MonthLogKind::TeyakuShow:  // the teyaku window shows them
        case MonthLogKind::MonthEnd:    // the month result window tells it
            return {};
    }
    return {};
}

}  // namespace

std::string TurnNewsText(const Game& game, int from, bool monthBegan) {
    std::string news;
    if (monthBegan) {
        news = std::to_string(game.TukiNo) + "月、親は" +
               game.PlayerNames.at(static_cast<std::size_t>(game.OyaPlayer)) + "。";
    }
    const auto entries = game.Log.Entries();
    for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < entries.size(); ++i) {
        const MonthLogEntry& e = entries[i];
        if (e.seat < 0 || e.seat >= kPlayers) continue;
        // The human chose their own card and was asked about their own yaku; their pile
        // card they did not choose and may have missed.
        if (e.seat == 0 && e.kind != MonthLogKind::YamafudaTurn) continue;
        news += Sentence(game, e);
    }
    return news;
}

}  // namespace hana
