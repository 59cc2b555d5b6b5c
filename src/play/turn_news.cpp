#include "play/turn_news.h"

#include "core/card_array.h"
#include "core/fuda_name.h"
#include "core/month_log.h"
#include "lang/tr.h"
#include "play/dekiyaku.h"

namespace hana {

namespace {

std::string Names(FudaSet cards) {
    std::string names;
    for (int c = 0; c < kDeckSize; ++c) {
        if ((cards & FudaBit(c)) == 0) continue;
        if (!names.empty()) names += Tr("TurnNews", "、");
        names += FudaNameText(c);
    }
    return names;
}

std::string Sentence(const Game& game, const MonthLogEntry& e) {
    const std::string who = game.PlayerNames.at(static_cast<std::size_t>(e.seat));
    const std::string card = FudaNameText(e.card);
    switch (e.kind) {
        case MonthLogKind::TefudaPlay:
            return e.cards != 0
                       ? Arg(Tr("TurnNews", "%1は%2で%3を取った。"), {who, card, Names(e.cards)})
                       : Arg(Tr("TurnNews", "%1は%2を場に出した。"), {who, card});
        case MonthLogKind::YamafudaTurn:
            return e.cards != 0 ? Arg(Tr("TurnNews", "%1の山札は%2、%3を取った。"),
                                      {who, card, Names(e.cards)})
                                : Arg(Tr("TurnNews", "%1の山札は%2、場に置いた。"), {who, card});
        case MonthLogKind::DealerFour:
            return Arg(Tr("TurnNews", "場に同じ月の4枚、親の%1が取った。"), {who});
        case MonthLogKind::DekiyakuMade:
            return Arg(Tr("TurnNews", "%1が%2を作った。"), {who, DekiyakuNameReturn(e.detail)});
        case MonthLogKind::SageDeclare:
            return Arg(Tr("TurnNews", "%1が下げた。"), {who});
        case MonthLogKind::TeyakuShow:  // the teyaku window shows them
        case MonthLogKind::MonthEnd:    // the month result window tells it
            return {};
    }
    return {};
}

// Japanese runs its sentences on; a language that spaces its words parts them.
void Append(std::string& news, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!news.empty() && news.back() == '.') news += ' ';
    news += sentence;
}

}  // namespace

std::string TurnNewsText(const Game& game, int from, bool monthBegan) {
    std::string news;
    if (monthBegan) {
        news = Arg(Tr("TurnNews", "%1月、親は%2。"),
                   {std::to_string(game.TukiNo),
                    game.PlayerNames.at(static_cast<std::size_t>(game.OyaPlayer))});
    }
    const auto entries = game.Log.Entries();
    for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < entries.size(); ++i) {
        const MonthLogEntry& e = entries[i];
        if (e.seat < 0 || e.seat >= kPlayers) continue;
        // The human chose their own card and was asked about their own yaku; their pile
        // card they did not choose and may have missed.
        if (e.seat == 0 && e.kind != MonthLogKind::YamafudaTurn) continue;
        Append(news, Sentence(game, e));
    }
    return news;
}

}  // namespace hana
