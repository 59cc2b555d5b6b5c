// The table and its windows in English: the menus, the score line and the windows speak
// English with the rules' names from the English tables, no text of theirs is left in
// Japanese, and no fixed-size window clips an English text.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/kan_text.h"
#include "core/settings_port.h"
#include "japanese_texts.h"
#include "lang/tr.h"
#include "modal.h"
#include "play/month_end.h"
#include "saved_month.h"
#include "store/config_file.h"
#include "store/record_file.h"
#include "support/temp_folder.h"
#include "teyaku/teyaku_settle.h"
#include "ui/ba_hyouzi.h"
#include "ui/com_level_control.h"
#include "ui/form1.h"
#include "ui/game_result.h"
#include "ui/kifu_call.h"
#include "ui/language_install.h"
#include "ui/language_menu.h"
#include "ui/month_result.h"
#include "ui/names.h"
#include "ui/oya_kime.h"
#include "ui/qt_table.h"
#include "ui/record_room.h"
#include "ui/rule_dialog.h"
#include "ui/sokudo.h"
#include "ui/start_up.h"
#include "ui/teyaku_koukai.h"
#include "ui/ver_info.h"

using namespace hana;

namespace {

// Texts a fixed-size window cannot show whole: a one-line label or a button narrower than
// its text, a wrapped label shorter than its lines, a button under another. Labels of no
// width hold data, not text.
QStringList Clipped(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden() || label->width() == 0 ||
            label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(
            room.width() > 0 ? QRect(0, 0, room.width(), 10000) : QRect(),
            (label->wordWrap() ? Qt::TextWordWrap : 0) | label->alignment(), label->text());
        const int width = metrics.horizontalAdvance(label->text());
        // The fixed layout sets some one-line labels lower than their font's line; only
        // the width is the language's.
        // A wrapped label may always show one line; a second must have room of its own.
        const int lines = std::max(room.height(), metrics.height());
        if (label->wordWrap() ? needed.height() > lines + 2 : width > room.width())
            clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(width)
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->isHidden()) continue;
        // The text and the frame around it, or the check box's indicator beside it.
        const int beside = qobject_cast<QCheckBox*>(button) != nullptr ? 22 : 8;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int width = QFontMetrics(button->font()).horizontalAdvance(text) + beside;
        if (width > button->width())
            clipped << QStringLiteral("%1 \"%2\" needs %3, has %4")
                           .arg(button->objectName(), button->text())
                           .arg(width)
                           .arg(button->width());
    }
    // A button widened for its text must not slide under its neighbour.
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            if (buttons[i]->isHidden() || buttons[j]->isHidden()) continue;
            if (buttons[i]->geometry().intersects(buttons[j]->geometry()))
                clipped << QStringLiteral("\"%1\" overlaps \"%2\"")
                               .arg(buttons[i]->text(), buttons[j]->text());
        }
    }
    return clipped;
}

#define QVERIFY_UNCLIPPED(window)                                                 \
    do {                                                                          \
        const QStringList clipped = Clipped(window);                              \
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n')))); \
    } while (false)

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// The rules' texts in English: the names as the start-up sets them.
// The language item names itself in both languages and Japanese in its own script, so
// that whoever cannot read the language in force still finds the way back.
const QStringList kLanguageNames{QStringLiteral("言語"), QStringLiteral("日本語")};

Game EnglishGame() {
    Game game = test::SagePosition();
    game.PlayerNames = {"Hanako", Tr("Player", "助三郎"), Tr("Player", "格之進")};
    return game;
}

// Keeps every message and question of the start-up; answers no, and names from a list.
class HeardDialogs final : public StartUpDialogs {
  public:
    explicit HeardDialogs(std::vector<std::string> names = {}) : names_(std::move(names)) {}
    void Message(const std::string& title, const std::string& text, BoxIcon) override {
        heard.push_back(title + "|" + text);
    }
    bool Ask(const std::string& title, const std::string& text) override {
        heard.push_back(title + "|" + text);
        return false;
    }
    std::string AskName() override { return next_ < names_.size() ? names_[next_++] : ""; }
    std::vector<std::string> heard;

  private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
};

}  // namespace

class EnglishTableTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(InstallLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                                Language::English));
        QCOMPARE(LanguageInForce(), Language::English);
    }

    void menusAndTableSpeakEnglish() {
        QTemporaryDir folder;
        Game game = EnglishGame();
        game.AppPath = folder.path().toStdString();
        Form1 form;
        QtTable table(game, form);
        ComLevelControl level(form, table, game);
        LanguageMenu language(form, folder.path().toStdString(), Language::English);
        form.set_Form1(game);
        QCOMPARE(form.windowTitle(), QStringLiteral("Sumoraki"));
        QCOMPARE(form.menus[0]->title(), QStringLiteral("&Game"));
        QCOMPARE(form.menus[1]->title(), QStringLiteral("&Options"));
        QCOMPARE(form.menus[2]->title(), QStringLiteral("&Help"));
        QCOMPARE(MenuTexts(form.menus[0]).mid(0, 2),
                 QStringList({QStringLiteral("&New game"), QStringLiteral("&Resume saved game")}));
        QCOMPARE(
            MenuTexts(form.menus[2]),
            QStringList({QStringLiteral("&Contents"), QStringLiteral("&Teyaku list"),
                         QStringLiteral("&Dekiyaku list"), QStringLiteral("&About Sumoraki")}));
        // The language item reads in both languages, with the choice kept in the settings.
        QVERIFY(MenuTexts(form.menus[1]).contains(QStringLiteral("言語 / Language(&A)")));
        QCOMPARE(language.items[0]->text(), QStringLiteral("日本語"));
        QVERIFY(language.items[0]->isChecked());

        QCOMPARE(form.TukiHyouzi->text(), QStringLiteral("Dec"));
        QCOMPARE(form.ProgressResult->text(),
                 QStringLiteral("Hanako: 2 kan 6 pt    Sukesaburo: -1 kan -6 pt    "
                                "Kakunoshin: -1 kan 0 pt"));
        QCOMPARE(form.SageCanButton->text(), QStringLiteral("Cancel sage"));
        QCOMPARE(form.myTefudas[3]->accessibleName(), QStringLiteral("Hand card 4: empty"));
        QVERIFY2(
            form.ToriFudas[1]->accessibleName().startsWith(QStringLiteral("Sukesaburo's captures")),
            qPrintable(form.ToriFudas[1]->accessibleName()));
        // The longest texts the bottom line and the sage labels take.
        form.Oddslabel[0]->setText(QString::fromStdString(Tr("Level", "絶場二代しばり")));
        form.SageState[0]->setText(QString::fromStdString(
            Arg(Tr("Sage", "%1 下げ"), {Tr("Yaku", "七短") + Tr("Yaku", "､") + Tr("Yaku", "青短") +
                                        Tr("Yaku", "､") + Tr("Yaku", "赤短")})));
        // Payments sum to nothing: the longest line has one score at the top of the range
        // and the other two at half its depth.
        game.Players[0].Score = 32766;
        game.Players[1].Score = -16383;
        game.Players[2].Score = -16383;
        form.ProgressResult->setText(QString::fromStdString(ScoreLine(game)));
        QVERIFY_UNCLIPPED(&form);
        // The dealer's mark and name as an assistive tool reads them.
        form.SetOyaMarkShown(1, true);
        QCOMPARE(form.OyaMark[1]->accessibleName(), QStringLiteral("Dealer: Sukesaburo"));
        QCOMPARE(form.PlayerName[1]->accessibleName(), QStringLiteral("Sukesaburo (dealer)"));
        QVERIFY_NO_JAPANESE(&form, kLanguageNames);

        // Back to Japanese: the note that it applies at the next start is in Japanese, for
        // whoever chose it, though the table speaks English.
        language.items[1]->trigger();  // English, in force: kept without a word
        QCOMPARE(ConfigRead(game.AppPath).language, Language::English);
        QString heard;
        test::AnswerModal([&heard](QWidget* box) {
            heard = box->windowTitle() + QLatin1Char('|') + qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        language.items[0]->trigger();
        QCOMPARE(heard,
                 QStringLiteral("言語|言語は次にすもらきを起動したときから切り替わります。"));
        QCOMPARE(ConfigRead(game.AppPath).language, Language::Japanese);
    }

    void cardAndYakuNamesComeFromTheEnglishTables() {
        QCOMPARE(CardName(0), QStringLiteral("Pine with crane"));
        QCOMPARE(CardName(9), QStringLiteral("Cherry blossom ribbon"));
        QCOMPARE(CardName(47), QStringLiteral("Paulownia chaff"));
        QCOMPARE(YakuGloss(QStringLiteral("Akatan")),
                 QStringLiteral("Akatan — the three red poetry ribbons"));
        QCOMPARE(QString::fromStdString(KanText(-30, true)), QStringLiteral("-2 kan -6 pt"));
        QCOMPARE(QString::fromStdString(KanText(288, false)), QStringLiteral("24 kan"));
    }

    void monthResultInEnglish() {
        Game game = EnglishGame();
        game.BaRate = 4;
        game.Players[0].DekiyakuFlag[2] = true;  // 七短 beside the 青短 of the sage
        game.Players[1].DekiyakuFlag[4] = true;  // 赤短, which beats it
        game.Players[1].NewDekiyaku = {4, -1, -1, -1};
        // A sage beaten: the most rows and the widest amounts a month shows.
        const MonthSettlement settled = MonthSettlementCompute(game, 6, 0, 1);
        MonthResult window(settled.sheet);
        QCOMPARE(window.windowTitle(), QStringLiteral("Result of month 12"));
        QCOMPARE(window.Command1->text(), QStringLiteral("Next month"));
        QVERIFY_UNCLIPPED(&window);
        QVERIFY_NO_JAPANESE(&window, {});
        MonthResultSheet last = settled.sheet;
        last.lastMonth = true;
        MonthResult lastWindow(last);
        QCOMPARE(lastWindow.Command2->text(), QStringLiteral("End game"));
        QVERIFY_UNCLIPPED(&lastWindow);
        QVERIFY_NO_JAPANESE(&lastWindow, {});
    }

    void otherWindowsInEnglish() {
        Game game = EnglishGame();
        MemorySettings settings;

        Rule rule(game, settings);
        QCOMPARE(rule.windowTitle(), QStringLiteral("Settings"));
        QVERIFY_UNCLIPPED(&rule);
        QVERIFY_NO_JAPANESE(&rule, {});

        Sokudo speed(game, settings);
        QCOMPARE(speed.windowTitle(), QStringLiteral("Display speed"));
        QVERIFY_UNCLIPPED(&speed);
        QVERIFY_NO_JAPANESE(&speed, {});

        BaHyouzi level(QString::fromStdString(Tr("Level", "絶場二代しばり")));
        QCOMPARE(level.windowTitle(), QStringLiteral("Field level"));
        QVERIFY_UNCLIPPED(&level);
        QVERIFY_NO_JAPANESE(&level, {});

        OyaKime dealer;
        dealer.SetPlayer(1, QString::fromStdString(game.PlayerNames[1]));
        QCOMPARE(dealer.windowTitle(), QStringLiteral("Choosing the dealer"));
        QVERIFY_UNCLIPPED(&dealer);
        QVERIFY_NO_JAPANESE(&dealer, {});

        VerInfo about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Sumoraki"));
        QVERIFY_UNCLIPPED(&about);
        QVERIFY_NO_JAPANESE(&about, {});

        // With the look-back button the game result shows when game records are kept.
        SetKifuHandler([](QWidget*) {});
        GameResult result(GameResultSheet{
            {Tr("Result", "１着："), Tr("Result", "２着："), Tr("Result", "３着：")},
            game.PlayerNames,
            {KanText(32766, true), KanText(-16383, true), KanText(-16383, true)}});
        SetKifuHandler({});
        QCOMPARE(result.windowTitle(), QStringLiteral("Result of this game"));
        QVERIFY_UNCLIPPED(&result);
        QVERIFY_NO_JAPANESE(&result, {});

        // The two widest teyaku a player can hold, paid at Zetsuba.
        Game dealt = EnglishGame();
        dealt.BaRate = 4;
        dealt.TeyakuFlags[0][3] = true;   // 二立三本
        dealt.TeyakuFlags[0][11] = true;  // はねけん
        dealt.TeyakuFlags[1][13] = true;  // 四三
        TeyakuKoukai teyaku;
        teyaku.Layout(TeyakuHyouBuild(dealt).hyou);
        QCOMPARE(teyaku.windowTitle(), QStringLiteral("Teyaku"));
        QVERIFY_UNCLIPPED(&teyaku);
        QVERIFY_NO_JAPANESE(&teyaku, {});
    }

    // Each refusal and question before the table opens, and each name the entry refuses.
    void startUpSpeaksEnglish() {
        struct Case {
            const char* what;
            int width, height;
            double scale;
            std::function<void(const test::TempFolder&)> prepare;
        };
        const auto ruleDamaged = [](const test::TempFolder& f) { f.Write("Rule", {}); };
        const auto readOnly = [](const test::TempFolder& f) {
            std::filesystem::permissions(f.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        };
        const Case cases[] = {
            {"screen too small", 999, 768, 1, {}},
            {"scale too large", 853, 533, 1.5, {}},
            {"settings file missing", 1280, 800, 1, {}},
            {"settings file damaged", 1280, 800, 1, ruleDamaged},
            {"data folder read-only", 1280, 800, 1, readOnly},
        };
        for (const Case& c : cases) {
            test::TempFolder folder;
            if (c.prepare) c.prepare(folder);
            Game game;
            Form1 form;
            InstanceLock lock(folder.File("lock"));
            HeardDialogs dialogs;
            const StartUpResult result =
                StartUp(game, form, lock,
                        {c.width, c.height, folder.path(), folder.path(), {}, c.scale}, dialogs);
            std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
            QVERIFY2(!result, c.what);
            QCOMPARE(dialogs.heard.size(), std::size_t{1});
            QVERIFY2(!test::HasJapanese(QString::fromStdString(dialogs.heard[0])),
                     dialogs.heard[0].c_str());
        }
        // The names the player typed may be Japanese; every word around them is English.
        HeardDialogs names({"ABCDEF", "助三郎", "A\tB", "A😀", "Hana"});
        QCOMPARE(NameEntry(names), std::optional<std::string>("Hana"));
        QCOMPARE(names.heard.size(), std::size_t{4});
        for (const std::string& heard : names.heard) {
            QString rest = QString::fromStdString(heard);
            rest.remove(QStringLiteral("助三郎")).remove(QStringLiteral("格之進"));
            QVERIFY2(!test::HasJapanese(rest), heard.c_str());
        }
    }

    void recordRoomInEnglish() {
        class NoFile final : public RecordRoomFile {
          public:
            std::optional<StatsFile> RecordRead() override { return StatsFile{}; }
            std::string RecordErase() override { return {}; }
        } file;
        SetKifuHandler([](QWidget*) {});
        RecordRoom room(EnglishGame().PlayerNames, file);
        SetKifuHandler({});
        StatsFile stats{};
        stats[0].TyakujunCount = {1, 1, 1};
        room.RecordShow(RecordShowFigures(stats));
        QCOMPARE(room.windowTitle(), QStringLiteral("Records room"));
        QVERIFY_UNCLIPPED(&room);
        QVERIFY_NO_JAPANESE(&room, {});
    }
};

QTEST_MAIN(EnglishTableTest)
#include "english_table_test.moc"
