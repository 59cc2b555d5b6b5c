#!/usr/bin/env python3
"""Fills translations/sumoraki_en.ts from the table below after lupdate has added texts.

Run `cmake --build build --target lupdate`, add the new texts here, then run this script.
A text with no entry stays unfinished and the translation check fails on it.
"""
import html
import pathlib
import re

E = {}


def ctx(name, pairs):
    for source, text in pairs.items():
        E[(name, source)] = text


ctx("BaHyouzi", {"「%1」": "\u201c%1\u201d", "場の状態": "Field level", "今後、このウインドウは表示しない": "Do not show this window again"})
ctx("Box", {"エラー": "Error", "注意": "Caution", "謝罪": "Sorry"})
ctx("FileErrorBox", {"エラー": "Error"})
ctx("Card", {
    "松に鶴": "Pine with crane", "松に赤短": "Pine ribbon", "松のカス": "Pine chaff",
    "梅に鶯": "Plum with bush warbler", "梅に赤短": "Plum ribbon", "梅のカス": "Plum chaff",
    "桜に幕": "Cherry blossom curtain", "桜に赤短": "Cherry blossom ribbon", "桜のカス": "Cherry blossom chaff",
    "藤に不如帰": "Wisteria with cuckoo", "藤に短冊": "Wisteria plain ribbon", "藤のカス": "Wisteria chaff",
    "菖蒲に八橋": "Iris with bridge", "菖蒲に短冊": "Iris plain ribbon", "菖蒲のカス": "Iris chaff",
    "牡丹に蝶": "Peony with butterflies", "牡丹に青短": "Peony blue ribbon", "牡丹のカス": "Peony chaff",
    "萩に猪": "Bush clover with boar", "萩に短冊": "Bush clover plain ribbon", "萩のカス": "Bush clover chaff",
    "芒に月": "Pampas with moon", "芒に雁": "Pampas with geese", "芒のカス": "Pampas chaff",
    "菊に盃": "Chrysanthemum with sake cup", "菊に青短": "Chrysanthemum blue ribbon",
    "菊のカス": "Chrysanthemum chaff",
    "紅葉に鹿": "Maple with deer", "紅葉に青短": "Maple blue ribbon", "紅葉のカス": "Maple chaff",
    "柳に小野道風": "Willow with rain man", "柳に燕": "Willow with swallow",
    "柳に短冊": "Willow plain ribbon", "柳のカス": "Willow lightning",
    "桐に鳳凰": "Paulownia with phoenix", "桐のカス": "Paulownia chaff",
})
ctx("ComLevelControl", {
    "相手の強さ(&L)": "Opponents' &level", "やさしい(&E)": "&Easy", "ふつう(&N)": "&Normal",
    "強い(&S)": "&Strong", "ヒント(&T)\tH": "Hin&t\tH", "ヒント(&T)": "Hin&t", "ヒント：この札を出す": "Hint: play this card",
    "ヒント：この札を取る": "Hint: take this card", "ヒント：下げる（はい）": "Hint: sage (Yes)",
    "ヒント：止める（いいえ）": "Hint: stop (No)",
})
ctx("CommandLine", {
    "使い方: sumoraki [--help] [--version] [--lang ja|en]":
        "Usage: sumoraki [--help] [--version] [--lang ja|en]",
    "余分な引数: %1": "Unexpected argument: %1",
    "使い方: sumoraki [--help] [--version] [--lang ja|en]  三人で打つ花札(八八)「すもらき」を起動します。":
        "Usage: sumoraki [--help] [--version] [--lang ja|en]  Starts Sumoraki, three-player "
        "hanafuda (Hachi-hachi).",
    "sumoraki: 画面がありません。グラフィカルなセッション(X11 または Wayland)の中で起動してください。\n":
        "sumoraki: no display. Please start it inside a graphical session (X11 or Wayland).\n",
})
ctx("FileError", {
    "このゲームの成績に誤りがあったため、ファイル「%1」に記録しませんでした。これまでの記録はそのまま残っています。":
        "This game's results held an error, so they were not recorded in the file \u201c%1\u201d.\n"
        "The records so far are kept as they were.",
    "データを保存するフォルダ「%1」を作成できませんでした。\nフォルダへの書き込みが許可されているか確かめてください。":
        "The folder \u201c%1\u201d for the game's data could not be created.\n"
        "Please check that writing to the folder is allowed.",
    "ファイル「%1」に書き込めませんでした。\nフォルダへの書き込みが許可されていないか、ディスクに空きがありません。":
        "The file \u201c%1\u201d could not be written.\n"
        "Writing to the folder is not allowed, or the disk is full.",
    "ファイル「%1」は書き込みが許可されていないため、書き込めませんでした。":
        "The file \u201c%1\u201d could not be written because writing to it is not allowed.",
    "ファイル「%1」を消去できませんでした。": "The file \u201c%1\u201d could not be erased.",
    "ファイル「%1」を読み込めませんでした。": "The file \u201c%1\u201d could not be read.",
    "保存されたゲームのデータが壊れているため、再開できません。":
        "The saved game is damaged and cannot be resumed.",
    "保存されたゲームを読み込めませんでした。": "The saved game could not be read.",
    "ファイル「%1」を読み込めなかったため、このゲームの記録を残せませんでした。":
        "The file \u201c%1\u201d could not be read, so this game could not be recorded.",
    "この名前は保存できません。": "This name cannot be saved.",
    "必要なファイルが見つかりません。": "A file the game needs was not found.",
})
ctx("Form1", {
    "親：%1": "Dealer: %1", "%1（親）": "%1 (dealer)", "振り返り(&V)...": "Look &back...",
    "すもらき": "Sumoraki", "ゲーム(&G)": "&Game", "新規ゲーム(&N)": "&New game",
    "保存ゲーム再開(&R)": "&Resume saved game", "終了(&Q)": "&Quit", "オプション(&O)": "&Options",
    "設定(&E)": "S&ettings", "表示速度(&S)": "Display &speed", "記録室(&R)": "&Records room",
    "ヘルプ(&H)": "&Help", "目次(&I)": "&Contents", "手役一覧(&T)": "&Teyaku list",
    "出来役一覧(&D)": "&Dekiyaku list", "バージョン情報(&V)": "&About Sumoraki",
    "下げの取消": "Cancel sage", "手札%1": "Hand card %1", "%1の手札%2": "%1's hand card %2",
    "場札%1": "Field card %1", "山札": "Pile", "%1の取札": "%1's captures",
})
ctx("FudaBox", {"：": ": ", "空き": "empty", "裏向きの札": "face-down card", "なし": "none"})
ctx("GameMenu", {
    "注意": "Caution",
    "保存されたゲームのデータがあります。\nOKを選択すると、保存されたデータを破棄して、新しいゲームを行います。\nよろしいですか？":
        "There is a saved game.\nChoosing OK discards the saved game and starts a new one.\n"
        "Do you want to continue?",
    "現在ゲームが進行中です。\nOKを選択すると、このゲームに関するデータをすべて破棄して、新しいゲームを行います。\nよろしいですか？":
        "A game is in progress.\nChoosing OK discards everything about this game and starts a "
        "new one.\nDo you want to continue?",
    "現在ゲームが進行中です。\nはいを選択すると、このゲームを保存して終了します。\nいいえを選択すると、保存せずに終了します。":
        "A game is in progress.\nChoose Yes to save this game and quit.\n"
        "Choose No to quit without saving.",
})
ctx("GameResult", {"振り返る": "Look back", "このゲームの結果": "Result of this game", "記録室を見る": "Records"})
ctx("HelpViewer", {
    "すもらき ヘルプ": "Sumoraki Help", "目次": "Contents", "◀ 戻る": "◀ Back", "進む ▶": "Forward ▶",
    "検索": "Search", "探したい言葉（例：四光）": "A word to find (e.g. Shiko)", "エラー": "Error",
    "ヘルプファイルが見つかりません。\n%1": "The help file was not found.\n%1",
    "見つかりませんでした。": "Nothing found.", "%1 項目が見つかりました。": "%1 topic(s) found.",
    " － ": " – ", "すもらき.hlp": "sumoraki_en.hlp",
})
ctx("LanguageMenu", {
    "言語": "Language",
    "言語は次にすもらきを起動したときから切り替わります。":
        "The language changes the next time you start Sumoraki.",
})
ctx("Level", {
    "絶場二代しばり": "Zetsuba, bound", "絶場": "Zetsuba",
    "大場二代しばり": "Oba, bound", "大場": "Oba", "小場": "Koba",
})
ctx("Message", {
    "%1が親です": "%1 is the dealer",
    "特殊な出来役（総八、二八、素十六）ができたので、この月の手役は吹き消されます。":
        "A special yaku (Sohachi, Nihachi or Su-juroku) was made, so this month's teyaku are "
        "blown out.",
    "手役の吹き消し": "Teyaku blown out",
})
ctx("Month", {"終了": "End", "１月": "Jan", "0月": "–", "1月": "Jan", "2月": "Feb", "3月": "Mar",
               "4月": "Apr", "5月": "May", "6月": "Jun", "7月": "Jul", "8月": "Aug", "9月": "Sep",
               "10月": "Oct", "11月": "Nov", "12月": "Dec"})
ctx("MonthResult", {"－": "–", "%1、%2": "%1, %2", 
    "月の結果": "Month result", "取札点数": "Card points", "出来役": "Yaku",
    "今月の得点": "This month", "ここまでの合計": "Total so far", "ヘルプ": "Help",
    "次の月": "Next month", "ゲーム終了": "End game",
})
ctx("OyaKime", {
    "親決め": "Choosing the dealer",
    "親決めを行います。札を一枚選んでください。": "Pick a card to choose the dealer.",
    "親決めの札%1": "Dealer card %1",
})
ctx("Player", {"助三郎": "Sukesaburo", "格之進": "Kakunoshin"})
ctx("Preview", {
    "取る札なし（場に置く）": "Takes nothing (goes to the field)", "、": ", ",
    "取る札：%1": "Takes: %1", "どちらかを取る：%1": "Takes one of: %1", "%1枚とも取る：%2": "Takes all %1: %2","取札の点数 %1点": "Captured card points %1", "%1 あと1枚": "%1: one card to go"})
ctx("QtTable", {
    "、": ", ", "めくった札 %1": "Turned card %1", "%1、下に%2": "%1, under it %2",
    "出来役達成": "Dekiyaku made", "下げ": "Sage", "親": "Dealer",
})
ctx("RecordRoom", {
    "振り返り": "Look back", "%1％": "%1%",
    "1着回数": "1st places", "2着回数": "2nd places", "3着回数": "3rd places", "勝率  ": "Win rate",
    "合計得点": "Total score", "1ｹﾞｰﾑの最高点": "Best game", "1ｹﾞｰﾑの最低点": "Worst game",
    "記録室": "Records room", "記録消去": "Erase records", "閉じる": "Close", "注意": "Caution",
    "記録をすべて消去します。\nよろしいですか？": "All records will be erased.\nDo you want to continue?",
    "ファイル「%1」を読み込めませんでした。\n記録をすべて消去して、新しく記録を始めますか？":
        "The file \u201c%1\u201d could not be read.\nErase all records and start recording afresh?",
    "エラー": "Error",
})
ctx("Result", {"引き分け": "Draw", "１着：": "1st:", "２着：": "2nd:", "３着：": "3rd:",
               "%1月の結果": "Result of month %1"})
ctx("RuleDialog", {
    "設定": "Settings", "手札を月順に並べる": "Sort the hand by month",
    "シングルクリックで手札をだす": "Play a hand card with a single click",
    "場の状態ウインドウを表示しない": "Do not show the field level window",
    "取れる場札に印をつける": "Mark the field cards a hand card takes",
    "表示の大きさ": "Table size", "画面に合わせる": "Fit the screen",
    "（大きさは次の起動から）": "(size applies at the next start)", "キャンセル": "Cancel",
})
ctx("Sage", {"%1 下げ": "%1 sage", "%1が「%2」を下げました": "%1 made \u201c%2\u201d and declared sage",
             "「%1」ができました。\n下げますか？": "You made \u201c%1\u201d.\nDeclare sage and play on?"})
ctx("Score", {"%1貫 %2点": "%1 kan %2 pt", "%1貫": "%1 kan", "%1： %2": "%1: %2", "%1点": "%1 pt"})
ctx("Sokudo", {"左が速く、右が遅い（百分の一秒）":
               "Fast on the left, slow on the right (hundredths of a second)", "表示速度の設定": "Display speed", "表示速度": "Display speed", "速": "Fast",
               "遅": "Slow", "キャンセル": "Cancel"})
ctx("StartUp", {
    "設定ファイル「%1」が壊れているため、読み込めません。\n設定を初めからやり直しますか？（名前をもう一度入力します）":
        "The settings file \u201c%1\u201d is damaged and cannot be read.\n"
        "Start the settings afresh? (You will enter your name again.)",
    "大変申し訳ありませんが、画面の拡大率が大きすぎるため、表が画面に収まりません。\n拡大率（QT_SCALE_FACTOR や画面の拡大設定）を下げてください":
        "We are very sorry, but the screen's scale is too large for the table to fit.\n"
        "Please lower the scale (QT_SCALE_FACTOR or the desktop's scaling setting).",
    "データを保存するフォルダ「%1」に書き込めません。\nフォルダへの書き込みが許可されているか確かめてください。":
        "The folder \u201c%1\u201d for the game's data cannot be written to.\n"
        "Please check that writing to the folder is allowed.",
    "エラー発生": "An error occurred",
    "名前の入力": "Your name",
    "ゲーム中に使用する名前を、漢字５文字以内で入力してください。\nここで入力する名前は、後で変更できないので、良く考えた方がいいです。":
        "Enter the name to use in the game, at most 5 characters.\n"
        "The name cannot be changed later, so choose it well.",
    "５文字以内で入力してください。": "Please enter at most 5 characters.",
    "申し訳ありませんが、「助三郎」｢格之進」は使えません。\nこれらは、コンピュータプレイヤーの名前として既に使われています。":
        "Sorry, \u201c助三郎\u201d (Sukesaburo) and \u201c格之進\u201d (Kakunoshin) cannot be "
        "used.\nThey are already the computer players' names.",
    "この名前には、改行やタブなどの制御文字が含まれています。\n別の文字で入力してください。":
        "This name contains control characters such as line breaks or tabs.\n"
        "Please use other characters.",
    "この名前には、使えない文字が含まれています。\n別の文字で入力してください。":
        "This name contains characters that cannot be used.\nPlease use other characters.",
    "大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください":
        "We are very sorry, but the screen resolution\nmust be at least 1024*768",
    "すもらき for Win は複数起動できません。": "Sumoraki for Win cannot run twice at once.",
})
ctx("TeyakuKoukai", {"手役": "Teyaku", "合計": "Total", "ヘルプ": "Help", "%1、%2": "%1, %2",
                     "手役の合計、%1": "Teyaku total, %1"})
ctx("VerInfo", {"バージョン情報": "About Sumoraki", "すもらき for Win   Ver1.0": "Sumoraki   Ver1.0"})
ctx("TurnNews", {
    "、": ", ", "%1月、親は%2。": "Month %1, %2 is the dealer.",
    "%1は%2で%3を取った。": "%1 played %2 and took %3.",
    "%1は%2を場に出した。": "%1 played %2 to the field.",
    "%1の山札は%2、%3を取った。": "%1 turned up %2 from the pile and took %3.",
    "%1の山札は%2、場に置いた。": "%1 turned up %2 from the pile; it stays on the field.",
    "場に同じ月の4枚、親の%1が取った。": "Four cards of one month on the field: the dealer %1 took them.",
    "%1が%2を作った。": "%1 made %2.", "%1が下げた。": "%1 declared sage.",
})

# --- look-back texts ---
ctx("Kifu", {
    "「%1」の数値がありません": "no number \u201c%1\u201d", "「%1」が範囲外です": "\u201c%1\u201d out of range",
    "「%1」の真偽値がありません": "no yes/no \u201c%1\u201d",
    "「%1」が%2個の並びではありません": "\u201c%1\u201d is not a list of %2",
    "「%1」に範囲外の値があります": "\u201c%1\u201d holds a value out of range",
    "知らない強さです": "an unknown level", "ゲームの記録ではありません": "not a game record",
    "形式の版 %1 は知りません": "format version %1 is not known",
    "開始時刻が長すぎます": "a start time too long", "名前が三つありません": "no three names",
    "文字でない名前があります": "a name that is not text", "名前が長すぎます": "a name too long",
    "知らない手順「%1」があります": "an unknown step \u201c%1\u201d",
    "範囲 [0, 1) の外の乱数があります": "a draw outside [0, 1)",
    "乱数の並びが長すぎます": "a fill too long", "乱数の並びに範囲外の値があります": "a fill draw out of range",
    "手札が三つありません": "no three hands", "強さが二つありません": "no two levels",
    "JSON ではありません": "not JSON", "大きすぎます": "too large", "行が長すぎます": "a line too long",
    "手順が多すぎます": "too many steps", "空です": "empty", "%1行目：%2": "line %1: %2",
    "開けません": "cannot be opened",
    "乱数": "a draw of chance", "配り": "a deal", "親決めの札": "the dealer card", "手札": "a hand card",
    "場札の選択": "a field choice", "下げの答え": "a sage answer", "下げの取消": "a sage cancel",
    "月の終わり": "a month's end", "ゲームの終わり": "the game's end", "終了": "a close", "再開": "a resume",
    "%1のはずが%2です": "expected %1, found %2",
    "席%1の%2があります（決めるのは席%3）": "%2 of seat %1 where seat %3 is to decide",
    "配りがルールの配りと違います": "the deal differs from the one the rules dealt",
    "月の結果がルールの精算と違います": "the month's result differs from the rules' settlement",
    "ゲームの結果がルールの結果と違います": "the game's result differs from the rules'",
    "札を待っていないところに手があります": "a move where the table is not waiting for a card",
    "下げていないのに下げの取消があります": "a sage cancel without a sage",
    "手札のその場所は空です": "the hand slot is empty", "手札の札が違います": "the hand card differs",
    "ゲームの終わりの後に手順があります": "steps after the game's end",
    "大きさの違う切り混ぜがあります": "a shuffle of another size",
    "取った場札が二枚のどちらでもありません": "the field card taken is not one of the two",
    "取った場札が違います": "the field card taken differs",
    "%1月 %2手目：%3": "Month %1, move %2: %3",
})
ctx("KifuResumeOffer", {
    "ゲームの再開": "Resume game",
    "前回のゲームは途中で終わっています。\n最後の手番から続けますか？":
        "The last game ended before its end.\nGo on from your last turn?",
})
ctx("Review", {
    "疑問手": "Dubious", "悪手": "Mistake", "%1を出す": "play %1", "%1を取る": "take %1",
    "下げる": "sage", "止める": "stop", "下げを取り消す": "cancel the sage", "、": ", ",
})
ctx("hana::KifuWindow", {
    "振り返り": "Look back",
    "やさしい": "Easy", "強い": "Strong", "ふつう": "Normal",
    "配り": "Deal", "、": ", ", "（場に置く）": " (laid on the field)", "で%1を取る": ", taking %1",
    "%1：%2を出す": "%1 plays %2", "%1：山から%2": "%1 turns %2 from the pile",
    "同じ月の四枚は親のもの": "Four cards of one month go to the dealer",
    "%1：手役を見せる": "%1 shows teyaku", "%1：出来役": "%1 makes a dekiyaku", "%1：下げ": "%1 declares sage",
    "月の終わり": "End of the month", "月の結果": "Month result",
    "%1：取る場札を選ぶ": "%1 chooses the field card to take", "%1：下げるかを答える": "%1 answers: sage or stop",
    "%1の番": "%1 to play", "（親）": " (dealer)", "場": "Field", "山（上から）": "Pile (top first)",
    "記録したゲーム": "Recorded games", "削除(&D)": "&Delete", "閉じる": "Close",
    "|◀ 最初 (Home)": "|◀ First (Home)", "◀ 戻る (←)": "◀ Back (←)", "進む (→) ▶": "Forward (→) ▶",
    "最後 (End) ▶|": "Last (End) ▶|", "実際の手(&P)": "&Played", "最善の手(&W)": "Best &way",
    "この月の最善(&B)": "&Best of this month", "悪手を調べる(&A)": "Find &mistakes", "中止": "Stop",
    "読めない記録：%1（%2）": "Unreadable record: %1 (%2)", "%1  %2 / %3 / %4  %5": "%1  %2 / %3 / %4  %5",
    "（途中）": " (unfinished)", "この記録は読めません：%1": "This record cannot be read: %1",
    "この記録はルールに合いません：%1": "This record breaks the rules: %1", "最善：%1": "Best: %1",
    "%1：%2 → より良い手 %3（損 約%4貫）": "%1: %2 → better %3 (about %4 kan lost)",
    "最善の手": "Best way", "%1月  %2 / %3    %4": "Month %1  %2 / %3    %4", "%1：%2": "%1: %2",
    "この月はまだ終わっていません。": "This month has not ended yet.",
    "%1月の最善：%2（実際は %3）": "Best of month %1: %2 (played: %3)",
    "相手が「強い」ため、相手の応手はふつうの打ち方で見積もっています。この答えは目安です。":
        "The opponents are Strong: their replies are modelled by the Normal player, so this "
        "answer is an estimate.",
    "最善の手順：%1": "Best line: %1", "実際の手順：%1": "Played line: %1",
    "「最善の手」を選ぶと、この手順を盤面で一手ずつたどれます。":
        "Choose \u201cBest way\u201d to step through this line on the table.",
    "中止しました。": "Stopped.",
    "疑問手は %1 以上、悪手は %2 以上の損（強い探索の見積もり）。大きい順：":
        "Dubious: %1 or more lost; mistake: %2 or more (the strong search's estimate). Costliest first:",
    "目立つ損はありません。": "No costly decisions.",
    "%1月 %2巡目  %3  %4 → より良い手 %5（損 約%6貫）":
        "Month %1, turn %2  %3  %4 → better %5 (about %6 kan lost)",
    "月ごと：": "By month:", "%1月  %2 手  損 約%3貫": "Month %1  %2 marked  about %3 kan lost",
    "注意": "Caution", "この記録を削除しますか？": "Delete this record?",
})

YAKU = {
    "五光": ("Goko", "all five lights"),
    "四光": ("Shiko", "the four lights other than the rain man"),
    "七短": ("Shichitan", "seven ribbons"),
    "青短": ("Aotan", "the three blue ribbons"),
    "赤短": ("Akatan", "the three red poetry ribbons"),
    "素十六": ("Su-juroku", "sixteen chaff"),
    "総八": ("Sohachi", "all eighty-eight"),
    "二八": ("Nihachi", "eighty over"),
    "飛込み": ("Tobikomi", "jump-in: the first three cards of a three-card month"),
    "抜け役": ("Nukeyaku", "escape: a poor hand that ends over 88"),
    "三本": ("Sanbon", "three cards of one month"),
    "立三本": ("Tatesanbon", "three of April, May or July, or December's three chaff"),
    "二三本": ("Nisanbon", "two months of three cards"),
    "二立三本": ("Nitatesanbon", "two threes, one of them a tatesanbon"),
    "赤": ("Aka", "two or more ribbons, the rest chaff"),
    "短一": ("Tan-ichi", "one ribbon, the rest chaff"),
    "十一": ("Toichi", "one animal, the rest chaff"),
    "からす": ("Karasu", "nothing but chaff"),
    "光一": ("Pikaichi", "one light, the rest chaff"),
    "喰付": ("Kuttsuki", "three pairs and a single"),
    "手四": ("Teshi", "four cards of one month"),
    "はねけん": ("Haneken", "two pairs and a three"),
    "一二四": ("Ichinishi", "a four, a pair and a single"),
    "四三": ("Shiso", "a four and a three"),
    "下げ取消": ("Sage cancelled", "the sage was taken back"),
    "下げ叩き": ("Sage beaten", "another player made a yaku during the sage"),
}
ctx("Yaku", {k: v[0] for k, v in YAKU.items()})
ctx("Yaku", {"､": ", "})
ctx("YakuGloss", {k: f"{v[0]} — {v[1]}" for k, v in YAKU.items()})


def fill(path):
    text = path.read_text(encoding="utf-8")
    missing = []

    def context(match):
        block = match.group(0)
        name = html.unescape(re.search(r"<name>(.*?)</name>", block).group(1))

        def message(m):
            source = html.unescape(m.group(1))
            english = E.get((name, source))
            if english is None:
                missing.append((name, source))
                return m.group(0)
            return (f"<source>{m.group(1)}</source>\n        <translation>"
                    f"{html.escape(english, quote=False)}</translation>")

        return re.sub(r"<source>(.*?)</source>\s*<translation[^>]*?(?:/>|>.*?</translation>)",
                      message, block, flags=re.S)

    text = re.sub(r"<context>.*?</context>", context, text, flags=re.S)
    path.write_text(text, encoding="utf-8")
    for name, source in missing:
        print(f"no English for {name}: {source!r}")


if __name__ == "__main__":
    fill(pathlib.Path(__file__).with_name("sumoraki_en.ts"))
