#include "play/sage.h"

#include "com/rule_decider.h"
#include "play/dekiyaku.h"
#include "play/month_end.h"

namespace hana {

namespace {

void LogSage(Game& game, int player) {
    game.Log.Append({MonthLogKind::SageDeclare, static_cast<std::int8_t>(player), kNoFuda, 0, -1});
}

}  // namespace

void SageDeclare(Game& game, Ports& ports, int player) {
    LogSage(game, player);
    game.SageFlag = true;
    game.SagePlayer = static_cast<std::int16_t>(player);
    ports.table.SetSageState(player, NewDekiyakuNames(game, player) + " 下げ");
}

bool SageStep(Game& game, Ports& ports, int player) {
    if (!NewDekiyakuCheck(game, player)) return false;

    if (game.SageFlag) {
        if (game.SagePlayer == player) {
            MonthEnd(game, ports, 5, game.SagePlayer, -1);
        } else {
            MonthEnd(game, ports, 6, game.SagePlayer, player);
        }
        return true;
    }
    // Made with the month's last card: nothing is left to play on for.
    if (game.YamaCount == 0) {
        MonthEnd(game, ports, 3, player, -1);
        return true;
    }

    if (player != 0) {
        if (!DeciderOf(ports.com).SageChoice(game, player, ports.random)) {
            MonthEnd(game, ports, 3, player, -1);
            return true;
        }
        ports.table.SageNotice(game.PlayerNames[player] + "が「" + NewDekiyakuNames(game, player) +
                               "」を下げました");
        SageDeclare(game, ports, player);
        return false;
    }

    const std::string question =
        "「" + NewDekiyakuNames(game, 0) + "」" + "ができました。" + "\n" + "下げますか？";
    if (!ports.table.SageAsk(question)) {
        MonthEnd(game, ports, 3, 0, -1);
        return true;
    }
    LogSage(game, 0);
    game.SageFlag = true;
    game.SagePlayer = 0;
    ports.table.SetSageCanButtonEnabled(true);
    ports.table.SetSageState(0, NewDekiyakuNames(game, 0) + " 下げ");
    return false;
}

void SageCanButtonClick(Game& game, Ports& ports) {
    if (game.GameState != kStatePlaying) return;
    // The button is only enabled while the human's sage stands; a stray click without one
    // would charge a penalty for a sage nobody declared.
    if (!game.SageFlag || game.SagePlayer != 0) return;
    // The month is being settled from here on, as after a turn cycle.
    game.GameState = kStateTurnCycle;
    MonthEnd(game, ports, 4, 0, -1);
}

}  // namespace hana
