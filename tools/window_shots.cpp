// Pictures of every window of the game, as a player sees them, for looking at a layout in
// a language: window_shots --lang en|ja OUTPUT_FOLDER. Each window is drawn off screen from
// an example game the rules filled and saved as OUTPUT_FOLDER/<lang>_<window>.png.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "core/card_array.h"
#include "core/kan_text.h"
#include "core/month_start.h"
#include "core/settings_port.h"
#include "core/tuki_text.h"
#include "lang/tr.h"
#include "play/dekiyaku.h"
#include "play/month_end.h"
#include "play/move_preview.h"
#include "store/record_file.h"
#include "teyaku/teyaku_settle.h"
#include "ui/ba_hyouzi.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/game_result.h"
#include "ui/help_viewer.h"
#include "ui/kifu_call.h"
#include "ui/language_install.h"
#include "ui/language_menu.h"
#include "ui/month_result.h"
#include "ui/oya_kime.h"
#include "ui/qt_table.h"
#include "ui/record_room.h"
#include "ui/rule_dialog.h"
#include "ui/sokudo.h"
#include "ui/teyaku_koukai.h"
#include "ui/ver_info.h"

namespace {

using namespace hana;

// Output folder, set once in main from the last argument and read by every Save.
QString g_folder;
// Language code plus an underscore, so that Save turns "table_play" into, for example,
// en_table_play.png.
QString g_prefix;

// Shows the window, lets pending events run so layout and painting happen before grab renders it
// into a pixmap, saves that as PNG and prints the path so each file written is listed on standard
// output.
void Save(QWidget& window, const char* name) {
    window.show();
    QCoreApplication::processEvents();
    const QString path = QDir(g_folder).filePath(g_prefix + QString::fromLatin1(name) + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Turns the brace list into the span TorifudaStore takes, storing those cards as the player's
// captured cards.
void Capture(Game& game, int player, std::initializer_list<FudaCode> cards) {
    TorifudaStore(game, player, std::span<const FudaCode>(cards.begin(), cards.size()));
}

// The eleventh month at a grand field, bound: the human stands on a sage with Aotan and
// Akatan; every hand still holds cards.
Game ExampleGame() {
    // Every card slot of every seat is set to kNoFuda first, so slots not filled below read as
    // empty.
    Game game;
    for (PlayerRecord& rec : game.Players) {
        rec.ToriHikari.fill(kNoFuda);
        rec.ToriTane.fill(kNoFuda);
        rec.ToriTan.fill(kNoFuda);
        rec.ToriKasu.fill(kNoFuda);
        rec.Tefuda.fill(kNoFuda);
    }
    game.PlayerNames = {"Hanako", Tr("Player", "助三郎"), Tr("Player", "格之進")};
    game.TukiNo = 11;
    game.BaRate = 4;
    game.PrevBaRate = 4;
    game.OyaPlayer = 1;
    game.Players[0].Score = 150;
    game.Players[1].Score = -40;
    game.Players[2].Score = -110;
    Capture(game, 0, {1, 5, 9, 21, 33, 37, 2, 6});
    Capture(game, 1, {0, 3, 28, 30, 12, 14});
    Capture(game, 2, {44, 45, 16, 18, 24, 26});
    // The same two indices are set in DekiyakuFlag and listed in NewDekiyaku, whose unused entries
    // are -1, so the sage line on the table names them.
    game.Players[0].DekiyakuFlag[3] = true;
    game.Players[0].DekiyakuFlag[4] = true;
    game.Players[0].NewDekiyaku = {3, 4, -1, -1};
    game.SageFlag = true;
    game.SagePlayer = 0;
    // Each seat holds four cards; the trailing kNoFuda entries mark the played-out slots.
    game.Players[0].Tefuda = {10, 13, 20, 29, kNoFuda, kNoFuda, kNoFuda};
    game.Players[1].Tefuda = {11, 15, 22, 31, kNoFuda, kNoFuda, kNoFuda};
    game.Players[2].Tefuda = {17, 19, 23, 32, kNoFuda, kNoFuda, kNoFuda};
    // The field is emptied, then its first eight slots receive the listed cards.
    game.BafudaCode.fill(kNoFuda);
    const FudaCode field[] = {4, 7, 8, 25, 34, 35, 36, 40};
    std::copy(std::begin(field), std::end(field), game.BafudaCode.begin());
    game.YamaCount = 5;
    game.GameState = kStatePlaying;
    return game;
}

// Draws every area of the table from the example game, sets the labels and the sage controls, then
// saves; form is local, so the window closes when this returns.
void MainWindow(Game& game) {
    Form1 form;
    LanguageMenu language(form, QDir::tempPath().toStdString(), LanguageInForce());
    QtTable table(game, form);
    form.set_Form1(game);
    table.BafudaDraw();
    table.TefudaDraw();
    for (int p = 0; p < kPlayers; ++p) table.TorifudaDraw(p);
    table.YamafudaBack();
    table.SetTukiHyouzi(TukiText(game.TukiNo));
    table.SetOddslabel(0, BaName(game.BaRate, game.PrevBaRate));
    table.SetOddslabel(1, "×4");
    table.SetProgressResult(ScoreLine(game));
    table.SetSageState(0, Arg(Tr("Sage", "%1 下げ"), {NewDekiyakuNames(game, 0)}));
    table.SetSageCanButtonEnabled(true);
    table.SetOyaMarkVisible(1, true);
    form.show();
    Save(form, "table_play");
}

// Works on a copy so the extra dekiyaku given to seat 2 here does not reach the later windows.
void MonthResultWindow(const Game& game) {
    Game ended = game;
    ended.Players[2].DekiyakuFlag[2] = true;
    ended.Players[2].NewDekiyaku = {2, -1, -1, -1};
    MonthResult window(MonthSettlementCompute(ended, 6, 0, 2).sheet);
    Save(window, "month_result");
}

// Sets teyaku flags for seats 0 and 1 on a copy, builds the teyaku table from it and lays the
// window out with that table before saving.
void TeyakuWindow(const Game& game) {
    Game dealt = game;
    dealt.TeyakuFlags[0][3] = true;
    dealt.TeyakuFlags[0][8] = true;
    dealt.TeyakuFlags[1][13] = true;
    TeyakuKoukai window;
    window.Layout(TeyakuHyouBuild(dealt).hyou);
    Save(window, "teyaku");
}

// Records source whose read yields an empty StatsFile and whose erase does nothing, so the room
// shows only the figures set in Others.
class NoFile final : public RecordRoomFile {
  public:
    std::optional<StatsFile> RecordRead() override { return StatsFile{}; }
    std::string RecordErase() override { return {}; }
};

// Each window lives in its own block, so it is destroyed before the next one is built; settings
// are kept in memory, so no settings are read from or written to disk.
void Others(Game& game) {
    MemorySettings settings;
    {
        Rule window(game, settings);
        Save(window, "settings");
    }
    {
        Sokudo window(game, settings);
        Save(window, "display_speed");
    }
    {
        BaHyouzi window(QString::fromStdString(BaName(4, 4)));
        Save(window, "field_level");
    }
    {
        OyaKime window;
        for (int i = 0; i < kPlayers; ++i)
            window.SetPlayer(i, QString::fromStdString(game.PlayerNames[i]));
        window.FudaShow(0, 1);
        Save(window, "dealer");
    }
    {
        VerInfo window;
        Save(window, "about");
    }
    {
        GameResult window(GameResultSheet{
            {Tr("Result", "１着："), Tr("Result", "２着："), Tr("Result", "３着：")},
            game.PlayerNames,
            {KanText(150, true), KanText(-40, true), KanText(-110, true)}});
        Save(window, "game_result");
    }
    {
        NoFile file;
        RecordRoom window(game.PlayerNames, file);
        StatsFile stats{};
        // Seat 0 gets finishing counts of 3, 1, 1 and 0, giving the room figures to show.
        stats[0].TyakujunCount = {3, 1, 1, 0};
        window.RecordShow(RecordShowFigures(stats));
        Save(window, "records_room");
    }
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtTable", "出来役達成"),
                        QString::fromStdString(Arg(Tr("Sage", "「%1」ができました。\n下げますか？"),
                                                   {NewDekiyakuNames(game, 0)})),
                        QMessageBox::Yes | QMessageBox::No);
        Save(box, "sage_question");
    }
    {
        HelpViewer viewer(nullptr);
        viewer.resize(900, 640);
        // In a build the documents lie beside the program, in src/app.
        const QString name = QFileInfo(HelpFilePath()).fileName();
        const QString built = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../src/app/") + name);
        // Without the help documents beside the build, the help picture is skipped; as the last
        // window, nothing else is lost.
        if (!QFileInfo::exists(built)) return;
        viewer.Open(built, 12);
        Save(viewer, "help");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The language comes from the arguments before the application exists, defaulting to English.
    const Language language = LanguageArgument(argc, argv).value_or(Language::English);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The last argument is the folder, "." when there is none: window_shots --lang ja out writes
    // out/ja_table_play.png.
    g_folder = arguments.size() > 1 ? arguments.last() : QStringLiteral(".");
    g_prefix = QString::fromLatin1(LanguageCode(language).data()) + QLatin1Char('_');
    InstallFonts();
    InstallLanguage(app, language);
    // As in the program, which keeps every game: the windows show their look-back buttons.
    SetKifuHandler([](QWidget*) {});
    // One example game feeds every window; the Japanese run only renames seat 0, and the windows
    // that change it work on copies.
    Game game = ExampleGame();
    if (language == Language::Japanese) game.PlayerNames[0] = "花子";
    MainWindow(game);
    MonthResultWindow(game);
    TeyakuWindow(game);
    Others(game);
    return 0;
}
