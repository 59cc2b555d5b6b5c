<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BaHyouzi</name>
    <message>
        <source>場の状態</source>
        <translation>Field level</translation>
    </message>
    <message>
        <source>今後、このウインドウは表示しない</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>謝罪</source>
        <translation>Sorry</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>松に鶴</source>
        <translation>Pine with crane</translation>
    </message>
    <message>
        <source>松に赤短</source>
        <translation>Pine ribbon</translation>
    </message>
    <message>
        <source>松のカス</source>
        <translation>Pine chaff</translation>
    </message>
    <message>
        <source>梅に鶯</source>
        <translation>Plum with bush warbler</translation>
    </message>
    <message>
        <source>梅に赤短</source>
        <translation>Plum ribbon</translation>
    </message>
    <message>
        <source>梅のカス</source>
        <translation>Plum chaff</translation>
    </message>
    <message>
        <source>桜に幕</source>
        <translation>Cherry blossom curtain</translation>
    </message>
    <message>
        <source>桜に赤短</source>
        <translation>Cherry blossom ribbon</translation>
    </message>
    <message>
        <source>桜のカス</source>
        <translation>Cherry blossom chaff</translation>
    </message>
    <message>
        <source>藤に不如帰</source>
        <translation>Wisteria with cuckoo</translation>
    </message>
    <message>
        <source>藤に短冊</source>
        <translation>Wisteria plain ribbon</translation>
    </message>
    <message>
        <source>藤のカス</source>
        <translation>Wisteria chaff</translation>
    </message>
    <message>
        <source>菖蒲に八橋</source>
        <translation>Iris with bridge</translation>
    </message>
    <message>
        <source>菖蒲に短冊</source>
        <translation>Iris plain ribbon</translation>
    </message>
    <message>
        <source>菖蒲のカス</source>
        <translation>Iris chaff</translation>
    </message>
    <message>
        <source>牡丹に蝶</source>
        <translation>Peony with butterflies</translation>
    </message>
    <message>
        <source>牡丹に青短</source>
        <translation>Peony blue ribbon</translation>
    </message>
    <message>
        <source>牡丹のカス</source>
        <translation>Peony chaff</translation>
    </message>
    <message>
        <source>萩に猪</source>
        <translation>Bush clover with boar</translation>
    </message>
    <message>
        <source>萩に短冊</source>
        <translation>Bush clover plain ribbon</translation>
    </message>
    <message>
        <source>萩のカス</source>
        <translation>Bush clover chaff</translation>
    </message>
    <message>
        <source>芒に月</source>
        <translation>Pampas with moon</translation>
    </message>
    <message>
        <source>芒に雁</source>
        <translation>Pampas with geese</translation>
    </message>
    <message>
        <source>芒のカス</source>
        <translation>Pampas chaff</translation>
    </message>
    <message>
        <source>菊に盃</source>
        <translation>Chrysanthemum with sake cup</translation>
    </message>
    <message>
        <source>菊に青短</source>
        <translation>Chrysanthemum blue ribbon</translation>
    </message>
    <message>
        <source>菊のカス</source>
        <translation>Chrysanthemum chaff</translation>
    </message>
    <message>
        <source>紅葉に鹿</source>
        <translation>Maple with deer</translation>
    </message>
    <message>
        <source>紅葉に青短</source>
        <translation>Maple blue ribbon</translation>
    </message>
    <message>
        <source>紅葉のカス</source>
        <translation>Maple chaff</translation>
    </message>
    <message>
        <source>柳に小野道風</source>
        <translation>Willow with rain man</translation>
    </message>
    <message>
        <source>柳に燕</source>
        <translation>Willow with swallow</translation>
    </message>
    <message>
        <source>柳に短冊</source>
        <translation>Willow plain ribbon</translation>
    </message>
    <message>
        <source>柳のカス</source>
        <translation>Willow lightning</translation>
    </message>
    <message>
        <source>桐に鳳凰</source>
        <translation>Paulownia with phoenix</translation>
    </message>
    <message>
        <source>桐のカス</source>
        <translation>Paulownia chaff</translation>
    </message>
</context>
<context>
    <name>ComLevelControl</name>
    <message>
        <source>相手の強さ(&amp;L)</source>
        <translation>Opponents' &amp;level</translation>
    </message>
    <message>
        <source>やさしい(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>ふつう(&amp;N)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>強い(&amp;S)</source>
        <translation>&amp;Strong</translation>
    </message>
    <message>
        <source>ヒント：この札を出す</source>
        <translation>Hint: play this card</translation>
    </message>
    <message>
        <source>ヒント：この札を取る</source>
        <translation>Hint: take this card</translation>
    </message>
    <message>
        <source>ヒント(&amp;T)</source>
        <translation>Hin&amp;t</translation>
    </message>
    <message>
        <source>ヒント：下げる（はい）</source>
        <translation>Hint: sage (Yes)</translation>
    </message>
    <message>
        <source>ヒント：止める（いいえ）</source>
        <translation>Hint: stop (No)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: sumoraki [--help] [--version] [--lang ja|en]  三人で打つ花札(八八)「すもらき」を起動します。</source>
        <translation>Usage: sumoraki [--help] [--version] [--lang ja|en]  Starts Sumoraki, three-player hanafuda (Hachi-hachi).</translation>
    </message>
    <message>
        <source>sumoraki: 画面がありません。グラフィカルなセッション(X11 または Wayland)の中で起動してください。
</source>
        <translation>sumoraki: no display. Please start it inside a graphical session (X11 or Wayland).
</translation>
    </message>
    <message>
        <source>余分な引数: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>使い方: sumoraki [--help] [--version] [--lang ja|en]</source>
        <translation>Usage: sumoraki [--help] [--version] [--lang ja|en]</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>データを保存するフォルダ「%1」を作成できませんでした。
フォルダへの書き込みが許可されているか確かめてください。</source>
        <translation>The folder “%1” for the game's data could not be created.
Please check that writing to the folder is allowed.</translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めませんでした。
フォルダへの書き込みが許可されていないか、ディスクに空きがありません。</source>
        <translation>The file “%1” could not be written.
Writing to the folder is not allowed, or the disk is full.</translation>
    </message>
    <message>
        <source>ファイル「%1」は書き込みが許可されていないため、書き込めませんでした。</source>
        <translation>The file “%1” could not be written because writing to it is not allowed.</translation>
    </message>
    <message>
        <source>ファイル「%1」を消去できませんでした。</source>
        <translation>The file “%1” could not be erased.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めませんでした。</source>
        <translation>The file “%1” could not be read.</translation>
    </message>
    <message>
        <source>保存されたゲームのデータが壊れているため、再開できません。</source>
        <translation>The saved game is damaged and cannot be resumed.</translation>
    </message>
    <message>
        <source>保存されたゲームを読み込めませんでした。</source>
        <translation>The saved game could not be read.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めなかったため、このゲームの記録を残せませんでした。</source>
        <translation>The file “%1” could not be read, so this game could not be recorded.</translation>
    </message>
    <message>
        <source>この名前は保存できません。</source>
        <translation>This name cannot be saved.</translation>
    </message>
    <message>
        <source>必要なファイルが見つかりません。</source>
        <translation>A file the game needs was not found.</translation>
    </message>
    <message>
        <source>このゲームの成績に誤りがあったため、ファイル「%1」に記録しませんでした。これまでの記録はそのまま残っています。</source>
        <translation>This game's results held an error, so they were not recorded in the file “%1”.
The records so far are kept as they were.</translation>
    </message>
</context>
<context>
    <name>FileErrorBox</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>すもらき</source>
        <translation>Sumoraki</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新規ゲーム(&amp;N)</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>保存ゲーム再開(&amp;R)</source>
        <translation>&amp;Resume saved game</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>設定(&amp;E)</source>
        <translation>S&amp;ettings</translation>
    </message>
    <message>
        <source>表示速度(&amp;S)</source>
        <translation>Display &amp;speed</translation>
    </message>
    <message>
        <source>記録室(&amp;R)</source>
        <translation>&amp;Records room</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;I)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>手役一覧(&amp;T)</source>
        <translation>&amp;Teyaku list</translation>
    </message>
    <message>
        <source>出来役一覧(&amp;D)</source>
        <translation>&amp;Dekiyaku list</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;About Sumoraki</translation>
    </message>
    <message>
        <source>下げの取消</source>
        <translation>Cancel sage</translation>
    </message>
    <message>
        <source>手札%1</source>
        <translation>Hand card %1</translation>
    </message>
    <message>
        <source>%1の手札%2</source>
        <translation>%1's hand card %2</translation>
    </message>
    <message>
        <source>場札%1</source>
        <translation>Field card %1</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>%1の取札</source>
        <translation>%1's captures</translation>
    </message>
    <message>
        <source>振り返り(&amp;V)...</source>
        <translation>Look &amp;back...</translation>
    </message>
    <message>
        <source>親：%1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <source>%1（親）</source>
        <translation>%1 (dealer)</translation>
    </message>
</context>
<context>
    <name>FudaBox</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>裏向きの札</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>保存されたゲームのデータがあります。
OKを選択すると、保存されたデータを破棄して、新しいゲームを行います。
よろしいですか？</source>
        <translation>There is a saved game.
Choosing OK discards the saved game and starts a new one.
Do you want to continue?</translation>
    </message>
    <message>
        <source>現在ゲームが進行中です。
OKを選択すると、このゲームに関するデータをすべて破棄して、新しいゲームを行います。
よろしいですか？</source>
        <translation>A game is in progress.
Choosing OK discards everything about this game and starts a new one.
Do you want to continue?</translation>
    </message>
    <message>
        <source>現在ゲームが進行中です。
はいを選択すると、このゲームを保存して終了します。
いいえを選択すると、保存せずに終了します。</source>
        <translation>A game is in progress.
Choose Yes to save this game and quit.
Choose No to quit without saving.</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <source>このゲームの結果</source>
        <translation>Result of this game</translation>
    </message>
    <message>
        <source>記録室を見る</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>振り返る</source>
        <translation>Look back</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>すもらき ヘルプ</source>
        <translation>Sumoraki Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>◀ 戻る</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>進む ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>探したい言葉（例：四光）</source>
        <translation>A word to find (e.g. Shiko)</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。
%1</source>
        <translation>The help file was not found.
%1</translation>
    </message>
    <message>
        <source>見つかりませんでした。</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>%1 項目が見つかりました。</source>
        <translation>%1 topic(s) found.</translation>
    </message>
    <message>
        <source> － </source>
        <translation> – </translation>
    </message>
    <message>
        <source>すもらき.hlp</source>
        <translation>sumoraki_en.hlp</translation>
    </message>
</context>
<context>
    <name>Kifu</name>
    <message>
        <source>「%1」の数値がありません</source>
        <translation>no number “%1”</translation>
    </message>
    <message>
        <source>「%1」が範囲外です</source>
        <translation>“%1” out of range</translation>
    </message>
    <message>
        <source>「%1」の真偽値がありません</source>
        <translation>no yes/no “%1”</translation>
    </message>
    <message>
        <source>「%1」が%2個の並びではありません</source>
        <translation>“%1” is not a list of %2</translation>
    </message>
    <message>
        <source>「%1」に範囲外の値があります</source>
        <translation>“%1” holds a value out of range</translation>
    </message>
    <message>
        <source>知らない強さです</source>
        <translation>an unknown level</translation>
    </message>
    <message>
        <source>ゲームの記録ではありません</source>
        <translation>not a game record</translation>
    </message>
    <message>
        <source>形式の版 %1 は知りません</source>
        <translation>format version %1 is not known</translation>
    </message>
    <message>
        <source>開始時刻が長すぎます</source>
        <translation>a start time too long</translation>
    </message>
    <message>
        <source>名前が三つありません</source>
        <translation>no three names</translation>
    </message>
    <message>
        <source>文字でない名前があります</source>
        <translation>a name that is not text</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>a name too long</translation>
    </message>
    <message>
        <source>知らない手順「%1」があります</source>
        <translation>an unknown step “%1”</translation>
    </message>
    <message>
        <source>範囲 [0, 1) の外の乱数があります</source>
        <translation>a draw outside [0, 1)</translation>
    </message>
    <message>
        <source>乱数の並びが長すぎます</source>
        <translation>a fill too long</translation>
    </message>
    <message>
        <source>乱数の並びに範囲外の値があります</source>
        <translation>a fill draw out of range</translation>
    </message>
    <message>
        <source>手札が三つありません</source>
        <translation>no three hands</translation>
    </message>
    <message>
        <source>強さが二つありません</source>
        <translation>no two levels</translation>
    </message>
    <message>
        <source>JSON ではありません</source>
        <translation>not JSON</translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>行が長すぎます</source>
        <translation>a line too long</translation>
    </message>
    <message>
        <source>手順が多すぎます</source>
        <translation>too many steps</translation>
    </message>
    <message>
        <source>空です</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>乱数</source>
        <translation>a draw of chance</translation>
    </message>
    <message>
        <source>配り</source>
        <translation>a deal</translation>
    </message>
    <message>
        <source>親決めの札</source>
        <translation>the dealer card</translation>
    </message>
    <message>
        <source>手札</source>
        <translation>a hand card</translation>
    </message>
    <message>
        <source>場札の選択</source>
        <translation>a field choice</translation>
    </message>
    <message>
        <source>下げの答え</source>
        <translation>a sage answer</translation>
    </message>
    <message>
        <source>下げの取消</source>
        <translation>a sage cancel</translation>
    </message>
    <message>
        <source>月の終わり</source>
        <translation>a month's end</translation>
    </message>
    <message>
        <source>ゲームの終わり</source>
        <translation>the game's end</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>a close</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>a resume</translation>
    </message>
    <message>
        <source>%1のはずが%2です</source>
        <translation>expected %1, found %2</translation>
    </message>
    <message>
        <source>席%1の%2があります（決めるのは席%3）</source>
        <translation>%2 of seat %1 where seat %3 is to decide</translation>
    </message>
    <message>
        <source>配りがルールの配りと違います</source>
        <translation>the deal differs from the one the rules dealt</translation>
    </message>
    <message>
        <source>月の結果がルールの精算と違います</source>
        <translation>the month's result differs from the rules' settlement</translation>
    </message>
    <message>
        <source>ゲームの結果がルールの結果と違います</source>
        <translation>the game's result differs from the rules'</translation>
    </message>
    <message>
        <source>札を待っていないところに手があります</source>
        <translation>a move where the table is not waiting for a card</translation>
    </message>
    <message>
        <source>下げていないのに下げの取消があります</source>
        <translation>a sage cancel without a sage</translation>
    </message>
    <message>
        <source>手札のその場所は空です</source>
        <translation>the hand slot is empty</translation>
    </message>
    <message>
        <source>手札の札が違います</source>
        <translation>the hand card differs</translation>
    </message>
    <message>
        <source>ゲームの終わりの後に手順があります</source>
        <translation>steps after the game's end</translation>
    </message>
    <message>
        <source>大きさの違う切り混ぜがあります</source>
        <translation>a shuffle of another size</translation>
    </message>
    <message>
        <source>取った場札が二枚のどちらでもありません</source>
        <translation>the field card taken is not one of the two</translation>
    </message>
    <message>
        <source>取った場札が違います</source>
        <translation>the field card taken differs</translation>
    </message>
    <message>
        <source>%1月 %2手目：%3</source>
        <translation>Month %1, move %2: %3</translation>
    </message>
</context>
<context>
    <name>KifuResumeOffer</name>
    <message>
        <source>ゲームの再開</source>
        <translation>Resume game</translation>
    </message>
    <message>
        <source>前回のゲームは途中で終わっています。
最後の手番から続けますか？</source>
        <translation>The last game ended before its end.
Go on from your last turn?</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語は次にすもらきを起動したときから切り替わります。</source>
        <translation>The language changes the next time you start Sumoraki.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>絶場二代しばり</source>
        <translation>Zetsuba, bound</translation>
    </message>
    <message>
        <source>絶場</source>
        <translation>Zetsuba</translation>
    </message>
    <message>
        <source>大場二代しばり</source>
        <translation>Oba, bound</translation>
    </message>
    <message>
        <source>大場</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>小場</source>
        <translation>Koba</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1が親です</source>
        <translation>%1 is the dealer</translation>
    </message>
    <message>
        <source>特殊な出来役（総八、二八、素十六）ができたので、この月の手役は吹き消されます。</source>
        <translation>A special yaku (Sohachi, Nihachi or Su-juroku) was made, so this month's teyaku are blown out.</translation>
    </message>
    <message>
        <source>手役の吹き消し</source>
        <translation>Teyaku blown out</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>１月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>0月</source>
        <translation>–</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>MonthResult</name>
    <message>
        <source>月の結果</source>
        <translation>Month result</translation>
    </message>
    <message>
        <source>取札点数</source>
        <translation>Card points</translation>
    </message>
    <message>
        <source>出来役</source>
        <translation>Yaku</translation>
    </message>
    <message>
        <source>今月の得点</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>ここまでの合計</source>
        <translation>Total so far</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>End game</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>－</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>OyaKime</name>
    <message>
        <source>親決め</source>
        <translation>Choosing the dealer</translation>
    </message>
    <message>
        <source>親決めを行います。札を一枚選んでください。</source>
        <translation>Pick a card to choose the dealer.</translation>
    </message>
    <message>
        <source>親決めの札%1</source>
        <translation>Dealer card %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>助三郎</source>
        <translation>Sukesaburo</translation>
    </message>
    <message>
        <source>格之進</source>
        <translation>Kakunoshin</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>取札の点数 %1点</source>
        <translation>Captured card points %1</translation>
    </message>
    <message>
        <source>%1 あと1枚</source>
        <translation>%1: one card to go</translation>
    </message>
    <message>
        <source>取る札なし（場に置く）</source>
        <translation>Takes nothing (goes to the field)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>取る札：%1</source>
        <translation>Takes: %1</translation>
    </message>
    <message>
        <source>どちらかを取る：%1</source>
        <translation>Takes one of: %1</translation>
    </message>
    <message>
        <source>%1枚とも取る：%2</source>
        <translation>Takes all %1: %2</translation>
    </message>
</context>
<context>
    <name>QtTable</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>めくった札 %1</source>
        <translation>Turned card %1</translation>
    </message>
    <message>
        <source>%1、下に%2</source>
        <translation>%1, under it %2</translation>
    </message>
    <message>
        <source>出来役達成</source>
        <translation>Dekiyaku made</translation>
    </message>
    <message>
        <source>下げ</source>
        <translation>Sage</translation>
    </message>
    <message>
        <source>親</source>
        <translation>Dealer</translation>
    </message>
</context>
<context>
    <name>RecordRoom</name>
    <message>
        <source>1着回数</source>
        <translation>1st places</translation>
    </message>
    <message>
        <source>2着回数</source>
        <translation>2nd places</translation>
    </message>
    <message>
        <source>3着回数</source>
        <translation>3rd places</translation>
    </message>
    <message>
        <source>勝率  </source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>合計得点</source>
        <translation>Total score</translation>
    </message>
    <message>
        <source>1ｹﾞｰﾑの最高点</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>1ｹﾞｰﾑの最低点</source>
        <translation>Worst game</translation>
    </message>
    <message>
        <source>記録室</source>
        <translation>Records room</translation>
    </message>
    <message>
        <source>記録消去</source>
        <translation>Erase records</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>記録をすべて消去します。
よろしいですか？</source>
        <translation>All records will be erased.
Do you want to continue?</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めませんでした。
記録をすべて消去して、新しく記録を始めますか？</source>
        <translation>The file “%1” could not be read.
Erase all records and start recording afresh?</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1％</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Look back</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>引き分け</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>１着：</source>
        <translation>1st:</translation>
    </message>
    <message>
        <source>３着：</source>
        <translation>3rd:</translation>
    </message>
    <message>
        <source>２着：</source>
        <translation>2nd:</translation>
    </message>
    <message>
        <source>%1月の結果</source>
        <translation>Result of month %1</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>疑問手</source>
        <translation>Dubious</translation>
    </message>
    <message>
        <source>悪手</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>%1を出す</source>
        <translation>play %1</translation>
    </message>
    <message>
        <source>%1を取る</source>
        <translation>take %1</translation>
    </message>
    <message>
        <source>下げる</source>
        <translation>sage</translation>
    </message>
    <message>
        <source>止める</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>下げを取り消す</source>
        <translation>cancel the sage</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RuleDialog</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>手札を月順に並べる</source>
        <translation>Sort the hand by month</translation>
    </message>
    <message>
        <source>シングルクリックで手札をだす</source>
        <translation>Play a hand card with a single click</translation>
    </message>
    <message>
        <source>場の状態ウインドウを表示しない</source>
        <translation>Do not show the field level window</translation>
    </message>
    <message>
        <source>取れる場札に印をつける</source>
        <translation>Mark the field cards a hand card takes</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Table size</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit the screen</translation>
    </message>
    <message>
        <source>（大きさは次の起動から）</source>
        <translation>(size applies at the next start)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Sage</name>
    <message>
        <source>%1 下げ</source>
        <translation>%1 sage</translation>
    </message>
    <message>
        <source>%1が「%2」を下げました</source>
        <translation>%1 made “%2” and declared sage</translation>
    </message>
    <message>
        <source>「%1」ができました。
下げますか？</source>
        <translation>You made “%1”.
Declare sage and play on?</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>%1貫 %2点</source>
        <translation>%1 kan %2 pt</translation>
    </message>
    <message>
        <source>%1貫</source>
        <translation>%1 kan</translation>
    </message>
    <message>
        <source>%1： %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 pt</translation>
    </message>
</context>
<context>
    <name>Sokudo</name>
    <message>
        <source>表示速度の設定</source>
        <translation>Display speed</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Display speed</translation>
    </message>
    <message>
        <source>速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>遅</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>左が速く、右が遅い（百分の一秒）</source>
        <translation>Fast on the left, slow on the right (hundredths of a second)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>エラー発生</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>名前の入力</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>ゲーム中に使用する名前を、漢字５文字以内で入力してください。
ここで入力する名前は、後で変更できないので、良く考えた方がいいです。</source>
        <translation>Enter the name to use in the game, at most 5 characters.
The name cannot be changed later, so choose it well.</translation>
    </message>
    <message>
        <source>５文字以内で入力してください。</source>
        <translation>Please enter at most 5 characters.</translation>
    </message>
    <message>
        <source>申し訳ありませんが、「助三郎」｢格之進」は使えません。
これらは、コンピュータプレイヤーの名前として既に使われています。</source>
        <translation>Sorry, “助三郎” (Sukesaburo) and “格之進” (Kakunoshin) cannot be used.
They are already the computer players' names.</translation>
    </message>
    <message>
        <source>この名前には、改行やタブなどの制御文字が含まれています。
別の文字で入力してください。</source>
        <translation>This name contains control characters such as line breaks or tabs.
Please use other characters.</translation>
    </message>
    <message>
        <source>この名前には、使えない文字が含まれています。
別の文字で入力してください。</source>
        <translation>This name contains characters that cannot be used.
Please use other characters.</translation>
    </message>
    <message>
        <source>大変申し訳ありませんが、画面の解像度は
1024*768以上にしてください</source>
        <translation>We are very sorry, but the screen resolution
must be at least 1024*768</translation>
    </message>
    <message>
        <source>すもらき for Win は複数起動できません。</source>
        <translation>Sumoraki for Win cannot run twice at once.</translation>
    </message>
    <message>
        <source>設定ファイル「%1」が壊れているため、読み込めません。
設定を初めからやり直しますか？（名前をもう一度入力します）</source>
        <translation>The settings file “%1” is damaged and cannot be read.
Start the settings afresh? (You will enter your name again.)</translation>
    </message>
    <message>
        <source>大変申し訳ありませんが、画面の拡大率が大きすぎるため、表が画面に収まりません。
拡大率（QT_SCALE_FACTOR や画面の拡大設定）を下げてください</source>
        <translation>We are very sorry, but the screen's scale is too large for the table to fit.
Please lower the scale (QT_SCALE_FACTOR or the desktop's scaling setting).</translation>
    </message>
    <message>
        <source>データを保存するフォルダ「%1」に書き込めません。
フォルダへの書き込みが許可されているか確かめてください。</source>
        <translation>The folder “%1” for the game's data cannot be written to.
Please check that writing to the folder is allowed.</translation>
    </message>
</context>
<context>
    <name>TeyakuKoukai</name>
    <message>
        <source>手役</source>
        <translation>Teyaku</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>手役の合計、%1</source>
        <translation>Teyaku total, %1</translation>
    </message>
</context>
<context>
    <name>TurnNews</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1は%2で%3を取った。</source>
        <translation>%1 played %2 and took %3.</translation>
    </message>
    <message>
        <source>%1は%2を場に出した。</source>
        <translation>%1 played %2 to the field.</translation>
    </message>
    <message>
        <source>%1の山札は%2、%3を取った。</source>
        <translation>%1 turned up %2 from the pile and took %3.</translation>
    </message>
    <message>
        <source>%1の山札は%2、場に置いた。</source>
        <translation>%1 turned up %2 from the pile; it stays on the field.</translation>
    </message>
    <message>
        <source>場に同じ月の4枚、親の%1が取った。</source>
        <translation>Four cards of one month on the field: the dealer %1 took them.</translation>
    </message>
    <message>
        <source>%1が%2を作った。</source>
        <translation>%1 made %2.</translation>
    </message>
    <message>
        <source>%1が下げた。</source>
        <translation>%1 declared sage.</translation>
    </message>
    <message>
        <source>%1月、親は%2。</source>
        <translation>Month %1, %2 is the dealer.</translation>
    </message>
</context>
<context>
    <name>VerInfo</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Sumoraki</translation>
    </message>
    <message>
        <source>すもらき for Win   Ver1.0</source>
        <translation>Sumoraki   Ver1.0</translation>
    </message>
</context>
<context>
    <name>Yaku</name>
    <message>
        <source>五光</source>
        <translation>Goko</translation>
    </message>
    <message>
        <source>四光</source>
        <translation>Shiko</translation>
    </message>
    <message>
        <source>七短</source>
        <translation>Shichitan</translation>
    </message>
    <message>
        <source>青短</source>
        <translation>Aotan</translation>
    </message>
    <message>
        <source>赤短</source>
        <translation>Akatan</translation>
    </message>
    <message>
        <source>､</source>
        <translation>, </translation>
    </message>
    <message>
        <source>下げ取消</source>
        <translation>Sage cancelled</translation>
    </message>
    <message>
        <source>下げ叩き</source>
        <translation>Sage beaten</translation>
    </message>
    <message>
        <source>素十六</source>
        <translation>Su-juroku</translation>
    </message>
    <message>
        <source>総八</source>
        <translation>Sohachi</translation>
    </message>
    <message>
        <source>二八</source>
        <translation>Nihachi</translation>
    </message>
    <message>
        <source>飛込み</source>
        <translation>Tobikomi</translation>
    </message>
    <message>
        <source>抜け役</source>
        <translation>Nukeyaku</translation>
    </message>
    <message>
        <source>三本</source>
        <translation>Sanbon</translation>
    </message>
    <message>
        <source>立三本</source>
        <translation>Tatesanbon</translation>
    </message>
    <message>
        <source>二三本</source>
        <translation>Nisanbon</translation>
    </message>
    <message>
        <source>二立三本</source>
        <translation>Nitatesanbon</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Aka</translation>
    </message>
    <message>
        <source>短一</source>
        <translation>Tan-ichi</translation>
    </message>
    <message>
        <source>十一</source>
        <translation>Toichi</translation>
    </message>
    <message>
        <source>からす</source>
        <translation>Karasu</translation>
    </message>
    <message>
        <source>光一</source>
        <translation>Pikaichi</translation>
    </message>
    <message>
        <source>喰付</source>
        <translation>Kuttsuki</translation>
    </message>
    <message>
        <source>手四</source>
        <translation>Teshi</translation>
    </message>
    <message>
        <source>はねけん</source>
        <translation>Haneken</translation>
    </message>
    <message>
        <source>一二四</source>
        <translation>Ichinishi</translation>
    </message>
    <message>
        <source>四三</source>
        <translation>Shiso</translation>
    </message>
</context>
<context>
    <name>YakuGloss</name>
    <message>
        <source>五光</source>
        <translation>Goko — all five lights</translation>
    </message>
    <message>
        <source>四光</source>
        <translation>Shiko — the four lights other than the rain man</translation>
    </message>
    <message>
        <source>七短</source>
        <translation>Shichitan — seven ribbons</translation>
    </message>
    <message>
        <source>青短</source>
        <translation>Aotan — the three blue ribbons</translation>
    </message>
    <message>
        <source>赤短</source>
        <translation>Akatan — the three red poetry ribbons</translation>
    </message>
    <message>
        <source>素十六</source>
        <translation>Su-juroku — sixteen chaff</translation>
    </message>
    <message>
        <source>総八</source>
        <translation>Sohachi — all eighty-eight</translation>
    </message>
    <message>
        <source>二八</source>
        <translation>Nihachi — eighty over</translation>
    </message>
    <message>
        <source>飛込み</source>
        <translation>Tobikomi — jump-in: the first three cards of a three-card month</translation>
    </message>
    <message>
        <source>抜け役</source>
        <translation>Nukeyaku — escape: a poor hand that ends over 88</translation>
    </message>
    <message>
        <source>三本</source>
        <translation>Sanbon — three cards of one month</translation>
    </message>
    <message>
        <source>立三本</source>
        <translation>Tatesanbon — three of April, May or July, or December's three chaff</translation>
    </message>
    <message>
        <source>二三本</source>
        <translation>Nisanbon — two months of three cards</translation>
    </message>
    <message>
        <source>二立三本</source>
        <translation>Nitatesanbon — two threes, one of them a tatesanbon</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Aka — two or more ribbons, the rest chaff</translation>
    </message>
    <message>
        <source>短一</source>
        <translation>Tan-ichi — one ribbon, the rest chaff</translation>
    </message>
    <message>
        <source>十一</source>
        <translation>Toichi — one animal, the rest chaff</translation>
    </message>
    <message>
        <source>からす</source>
        <translation>Karasu — nothing but chaff</translation>
    </message>
    <message>
        <source>光一</source>
        <translation>Pikaichi — one light, the rest chaff</translation>
    </message>
    <message>
        <source>喰付</source>
        <translation>Kuttsuki — three pairs and a single</translation>
    </message>
    <message>
        <source>手四</source>
        <translation>Teshi — four cards of one month</translation>
    </message>
    <message>
        <source>はねけん</source>
        <translation>Haneken — two pairs and a three</translation>
    </message>
    <message>
        <source>一二四</source>
        <translation>Ichinishi — a four, a pair and a single</translation>
    </message>
    <message>
        <source>四三</source>
        <translation>Shiso — a four and a three</translation>
    </message>
    <message>
        <source>下げ取消</source>
        <translation>Sage cancelled — the sage was taken back</translation>
    </message>
    <message>
        <source>下げ叩き</source>
        <translation>Sage beaten — another player made a yaku during the sage</translation>
    </message>
</context>
<context>
    <name>hana::KifuWindow</name>
    <message>
        <source>やさしい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>配り</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（場に置く）</source>
        <translation> (laid on the field)</translation>
    </message>
    <message>
        <source>で%1を取る</source>
        <translation>, taking %1</translation>
    </message>
    <message>
        <source>%1：%2を出す</source>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1：山から%2</source>
        <translation>%1 turns %2 from the pile</translation>
    </message>
    <message>
        <source>同じ月の四枚は親のもの</source>
        <translation>Four cards of one month go to the dealer</translation>
    </message>
    <message>
        <source>%1：手役を見せる</source>
        <translation>%1 shows teyaku</translation>
    </message>
    <message>
        <source>%1：出来役</source>
        <translation>%1 makes a dekiyaku</translation>
    </message>
    <message>
        <source>%1：下げ</source>
        <translation>%1 declares sage</translation>
    </message>
    <message>
        <source>月の終わり</source>
        <translation>End of the month</translation>
    </message>
    <message>
        <source>月の結果</source>
        <translation>Month result</translation>
    </message>
    <message>
        <source>%1：取る場札を選ぶ</source>
        <translation>%1 chooses the field card to take</translation>
    </message>
    <message>
        <source>%1：下げるかを答える</source>
        <translation>%1 answers: sage or stop</translation>
    </message>
    <message>
        <source>%1の番</source>
        <translation>%1 to play</translation>
    </message>
    <message>
        <source>（親）</source>
        <translation> (dealer)</translation>
    </message>
    <message>
        <source>場</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>山（上から）</source>
        <translation>Pile (top first)</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Look back</translation>
    </message>
    <message>
        <source>記録したゲーム</source>
        <translation>Recorded games</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>|◀ 最初 (Home)</source>
        <translation>|◀ First (Home)</translation>
    </message>
    <message>
        <source>◀ 戻る (←)</source>
        <translation>◀ Back (←)</translation>
    </message>
    <message>
        <source>進む (→) ▶</source>
        <translation>Forward (→) ▶</translation>
    </message>
    <message>
        <source>最後 (End) ▶|</source>
        <translation>Last (End) ▶|</translation>
    </message>
    <message>
        <source>実際の手(&amp;P)</source>
        <translation>&amp;Played</translation>
    </message>
    <message>
        <source>最善の手(&amp;W)</source>
        <translation>Best &amp;way</translation>
    </message>
    <message>
        <source>この月の最善(&amp;B)</source>
        <translation>&amp;Best of this month</translation>
    </message>
    <message>
        <source>悪手を調べる(&amp;A)</source>
        <translation>Find &amp;mistakes</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>読めない記録：%1（%2）</source>
        <translation>Unreadable record: %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2 / %3 / %4  %5</source>
        <translation>%1  %2 / %3 / %4  %5</translation>
    </message>
    <message>
        <source>（途中）</source>
        <translation> (unfinished)</translation>
    </message>
    <message>
        <source>この記録は読めません：%1</source>
        <translation>This record cannot be read: %1</translation>
    </message>
    <message>
        <source>この記録はルールに合いません：%1</source>
        <translation>This record breaks the rules: %1</translation>
    </message>
    <message>
        <source>最善：%1</source>
        <translation>Best: %1</translation>
    </message>
    <message>
        <source>%1：%2 → より良い手 %3（損 約%4貫）</source>
        <translation>%1: %2 → better %3 (about %4 kan lost)</translation>
    </message>
    <message>
        <source>最善の手</source>
        <translation>Best way</translation>
    </message>
    <message>
        <source>%1月  %2 / %3    %4</source>
        <translation>Month %1  %2 / %3    %4</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>この月はまだ終わっていません。</source>
        <translation>This month has not ended yet.</translation>
    </message>
    <message>
        <source>%1月の最善：%2（実際は %3）</source>
        <translation>Best of month %1: %2 (played: %3)</translation>
    </message>
    <message>
        <source>相手が「強い」ため、相手の応手はふつうの打ち方で見積もっています。この答えは目安です。</source>
        <translation>The opponents are Strong: their replies are modelled by the Normal player, so this answer is an estimate.</translation>
    </message>
    <message>
        <source>最善の手順：%1</source>
        <translation>Best line: %1</translation>
    </message>
    <message>
        <source>実際の手順：%1</source>
        <translation>Played line: %1</translation>
    </message>
    <message>
        <source>「最善の手」を選ぶと、この手順を盤面で一手ずつたどれます。</source>
        <translation>Choose “Best way” to step through this line on the table.</translation>
    </message>
    <message>
        <source>中止しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>疑問手は %1 以上、悪手は %2 以上の損（強い探索の見積もり）。大きい順：</source>
        <translation>Dubious: %1 or more lost; mistake: %2 or more (the strong search's estimate). Costliest first:</translation>
    </message>
    <message>
        <source>目立つ損はありません。</source>
        <translation>No costly decisions.</translation>
    </message>
    <message>
        <source>%1月 %2巡目  %3  %4 → より良い手 %5（損 約%6貫）</source>
        <translation>Month %1, turn %2  %3  %4 → better %5 (about %6 kan lost)</translation>
    </message>
    <message>
        <source>月ごと：</source>
        <translation>By month:</translation>
    </message>
    <message>
        <source>%1月  %2 手  損 約%3貫</source>
        <translation>Month %1  %2 marked  about %3 kan lost</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>この記録を削除しますか？</source>
        <translation>Delete this record?</translation>
    </message>
</context>
</TS>
