// Deals one fixed month on the card table and opens the teyaku window over it, so the
// window can be looked at (and photographed) as the game shows it. Press O.K. to see the
// hands turned down again; close the main window to end.
#include <QApplication>
#include <QTimer>
#include <array>
#include <vector>

#include "core/game.h"
#include "core/month_start.h"
#include "core/random.h"
#include "core/settings_port.h"
#include "teyaku/teyaku_settle.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/qt_table.h"
#include "ui/language_install.h"

namespace {

// Every draw 0: each swap exchanges a card with itself and the cut is 0, so the deck is
// dealt exactly as laid out.
class StillRandom final : public hana::Random {
  public:
    void Reseed() override {}
    double Next() override { return 0.0; }
};

class TeyakuSteps final : public hana::MonthSteps {
  public:
    explicit TeyakuSteps(hana::Table& table) : table_(table) {}
    void TeyakuStart(hana::Game& game) override { hana::TeyakuStart(game, table_); }
    void ComOyaPlay(hana::Game&) override {}
    void TeyakuFukikesi(hana::Game& game) override { hana::TeyakuFukikesi(game, table_); }

  private:
    hana::Table& table_;
};

// The human holds 光一, 助三郎 二立三本 (April and July), 格之進 手四 with 光一; the January
// and March lights lie on the field, a big field.
hana::Deck FixedDeck() {
    const std::vector<hana::FudaCode> front{
        40, 2,  6,  10, 19, 23, 31,  // player 0
        12, 13, 14, 24, 25, 26, 1,   // player 1
        44, 45, 46, 47, 7,  11, 15,  // player 2
        0,  8,  16, 20, 32, 36,      // field
    };
    hana::Deck deck{};
    std::array<bool, hana::kDeckSize> used{};
    int i = 0;
    for (hana::FudaCode c : front) {
        deck[i++] = c;
        used[c] = true;
    }
    for (int c = 0; c < hana::kDeckSize; ++c) {
        if (!used[c]) deck[i++] = static_cast<hana::FudaCode>(c);
    }
    return deck;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    hana::InstallFonts();
    hana::InstallLanguage(app, hana::Language::Japanese);

    hana::Game game;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.TukiNo = 1;
    game.OyaPlayer = 0;
    game.PrevBaRate = 1;
    game.GameState = hana::kStateNoGame;

    hana::Form1 form;
    hana::QtTable table(game, form);
    form.set_Form1(game);
    hana::MemorySettings settings;
    StillRandom random;
    TeyakuSteps steps(table);
    hana::Deck deck = FixedDeck();

    QTimer::singleShot(0, &form, [&] {
        table.SetOyaMarkVisible(game.OyaPlayer, true);
        table.SetTukiHyouzi("1月");
        hana::MonthStart(game, table, random, settings, steps, deck, true);
        game.GameState = hana::kStatePlaying;
    });
    return app.exec();
}
