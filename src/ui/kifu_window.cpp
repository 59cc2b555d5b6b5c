/*
 * Shows the review window for recorded games: records from the kifu folder in a list, and for the
 * chosen one a replay that the table view draws frame by frame, with a caption, the scores and
 * notes. Opening a row replays the record into frames and reads any cached analysis for that
 * record's fingerprint. Go moves through the shown frames, which are the played line or, after
 * ShowBestLine, the frames of a month's best line. Analyse runs CostlyDecisions on a worker thread
 * over a copy of the replay. A timer polls the worker's progress, and AnalysisDone joins the
 * worker, stores the marks and writes the cache. Open and the destructor cancel the worker and
 * wait for it before anything is replaced.
 */
#include "ui/kifu_window.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/colors.h"
#include "core/fuda_name.h"
#include "core/kan_text.h"
#include "records/kifu_folder.h"
#include "review/review_text.h"
#include "ui/card_sheet.h"
#include "ui/names.h"
#include "ui/text.h"

namespace hana {

namespace {

// Card sizes on the table in pixels: full size for the hands and the field, small for the captures
// and the pile.
constexpr int kCardW = 40;
constexpr int kCardH = 53;
constexpr int kSmallW = 24;
constexpr int kSmallH = 32;
// Red rings the better choice of a costly decision; blue rings the best line's next choice.
const QColor kBetterColour(Qt::red);
const QColor kLineColour(0, 90, 255);

// Normal, and any value the switch does not name, fall through to the normal level's name.
QString LevelName(ComLevel level) {
    switch (level) {
        case ComLevel::Easy:
            return KifuWindow::tr("やさしい");
        case ComLevel::Strong:
            return KifuWindow::tr("強い");
        case ComLevel::Normal:
            break;
    }
    return KifuWindow::tr("ふつう");
}

QString Kan(int ten) {
    return Text(KanText(ten, true));
}

// A player's name as the game under way would show it: the computers' in the language
// in force.
QString PlayerName(const std::string& name) {
    // The stored name is the translation key in the Player context; a name with no translation
    // comes back unchanged.
    return QCoreApplication::translate("Player", name.c_str());
}

// What the newest entry of the month's log says happened, in the table's words.
QString LogCaption(const Game& game) {
    const auto entries = game.Log.Entries();
    // An empty log means nothing has happened since the deal.
    if (entries.empty()) return KifuWindow::tr("配り");
    const MonthLogEntry& e = entries.back();
    // A seat outside 0 to kPlayers-1 gets no name.
    const QString who = e.seat >= 0 && e.seat < kPlayers ? PlayerName(game.PlayerNames[e.seat]) : QString();
    QString taken;
    for (int c = 0; c < kDeckSize; ++c) {
        // e.cards is a bit set over card codes: bit c set adds card c to the list. With no bits
        // set, the card is put on the field instead.
        if (e.cards & (FudaSet{1} << c)) {
            if (!taken.isEmpty()) taken += KifuWindow::tr("、");
            taken += CardName(c);
        }
    }
    const QString takes = taken.isEmpty() ? KifuWindow::tr("（場に置く）") : KifuWindow::tr("で%1を取る").arg(taken);
    switch (e.kind) {
        case MonthLogKind::TefudaPlay:
            return KifuWindow::tr("%1：%2を出す").arg(who, CardName(e.card)) + takes;
        case MonthLogKind::YamafudaTurn:
            return KifuWindow::tr("%1：山から%2").arg(who, CardName(e.card)) + takes;
        case MonthLogKind::DealerFour:
            return KifuWindow::tr("同じ月の四枚は親のもの");
        case MonthLogKind::TeyakuShow:
            return KifuWindow::tr("%1：手役を見せる").arg(who);
        case MonthLogKind::DekiyakuMade:
            return KifuWindow::tr("%1：出来役").arg(who);
        case MonthLogKind::SageDeclare:
            return KifuWindow::tr("%1：下げ").arg(who);
        case MonthLogKind::MonthEnd:
            return KifuWindow::tr("月の終わり");
    }
    return {};
}

// A frame's own words: a question to the human, the month's result, or the log's newest.
QString FrameCaption(const KifuFrame& f) {
    // Captions are fixed keys. A "choice" frame is worded by the game state: choosing a field card
    // in kStateChooseField, otherwise the sage question. Any other key falls back to the newest
    // log entry.
    if (f.caption == "month end") return KifuWindow::tr("月の結果");
    if (f.caption == "choice") {
        const QString who = PlayerName(f.game.PlayerNames[0]);
        return f.game.GameState == kStateChooseField ? KifuWindow::tr("%1：取る場札を選ぶ").arg(who)
                                                     : KifuWindow::tr("%1：下げるかを答える").arg(who);
    }
    if (f.caption == "start") return KifuWindow::tr("%1の番").arg(PlayerName(f.game.PlayerNames[0]));
    return LogCaption(f.game);
}

// A file name may run long without a space: it may break anywhere (a zero-width space
// between its characters) so the list wraps it instead of scrolling sideways.
QString Breakable(const QString& name) {
    QString out;
    for (const QChar c : name) {
        // The mark goes only between characters, none before the first: "ab" becomes a, U+200B, b.
        if (!out.isEmpty()) out += QChar(0x200B);
        out += c;
    }
    return out;
}

// "桜のカスを取る" in the language in force.
QString Choice(const HumanChoice& c) {
    return Text(ChoiceText(c));
}

}  // namespace

// ---- The table

KifuTableView::KifuTableView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(880, 500);
    setAutoFillBackground(false);
}

// Only the pointer is kept, so the Game must outlive the next Show call or repaint. Show(nullptr)
// paints only the table colour.
void KifuTableView::Show(const Game* game, const std::vector<Mark>& marked) {
    game_ = game;
    marked_ = marked;
    update();
}

void KifuTableView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(TableColor.r, TableColor.g, TableColor.b));
    if (game_ == nullptr) return;
    const QImage& sheet = CardSheet::Image(2);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto card = [&](FudaCode code, int x, int y, int w, int h) {
        // Codes outside 0 to kDeckSize-1 draw nothing, so slot arrays with empty slots can be
        // drawn slot by slot.
        if (code < 0 || code >= kDeckSize) return;
        p.drawImage(QRect(x, y, w, h), sheet, CardSheet::FudaRect(code, 2));
        for (const Mark& mark : marked_) {
            if (mark.card != code) continue;
            p.setPen(QPen(mark.colour, 3));
            // The ring lies 2 pixels outside the card. When several marks name one card, each is
            // drawn over the last and the last stays on top.
            p.drawRect(QRect(x - 2, y - 2, w + 3, h + 3));
        }
    };
    const Game& g = *game_;
    p.setPen(Qt::black);
    const auto name = [&](int player, int x, int y) {
        const Rgb c = PlayerColor(player);
        p.setPen(QColor(c.r, c.g, c.b));
        p.drawText(x, y, PlayerName(g.PlayerNames[player]) +
                             (g.OyaPlayer == player ? KifuWindow::tr("（親）") : QString()));
        p.setPen(Qt::black);
    };
    // The computer hands, face up.
    for (int player = 1; player < kPlayers; ++player) {
        const int x0 = player == 1 ? 10 : 460;
        name(player, x0, 14);
        for (int s = 0; s < kTefudaSlots; ++s)
            card(g.Players[player].Tefuda[s], x0 + s * (kCardW + 4), 20, kCardW, kCardH);
    }
    // The captures of every player, beside the longest name.
    int left = 90;
    // Capture rows start 22 pixels past the widest name, counting the dealer mark, and never
    // before x 90, so names and cards do not overlap.
    for (int player = 0; player < kPlayers; ++player)
        left = std::max(left, 22 + p.fontMetrics().horizontalAdvance(
                                       PlayerName(g.PlayerNames[player]) +
                                       (g.OyaPlayer == player ? KifuWindow::tr("（親）") : QString())));
    for (int player = 0; player < kPlayers; ++player) {
        const int y = 90 + player * 44;
        name(player, 10, y + 20);
        int x = left;
        const PlayerRecord& r = g.Players[player];
        const auto row = [&](const auto& cards) {
            for (FudaCode c : cards) {
                if (c == kNoFuda) continue;
                card(c, x, y, kSmallW, kSmallH);
                x += kSmallW + 1;
            }
            // A 6-pixel gap follows each of the four groups, even an empty one.
            x += 6;
        };
        row(r.ToriHikari);
        row(r.ToriTane);
        row(r.ToriTan);
        row(r.ToriKasu);
    }
    // The field, and the pile from its top card on.
    const QString field = KifuWindow::tr("場");
    p.drawText(10, 240, field);
    const int fieldX = std::max(30, 18 + p.fontMetrics().horizontalAdvance(field));
    for (int s = 0; s < kBafudaSlots; ++s)
        card(g.BafudaCode[s], fieldX + (s % 8) * (kCardW + 4), 230 + (s / 8) * (kCardH + 6), kCardW, kCardH);
    p.drawText(400, 240, KifuWindow::tr("山（上から）"));
    for (int i = 0; i < g.YamaCount && i < kYamaSlots; ++i) {
        // The pile's top is its last entry, YamafudaCode[YamaCount-1]. With YamaCount 5, i 0 draws
        // index 4 first. At most kYamaSlots cards are drawn, in rows of eleven.
        const FudaCode c = g.YamafudaCode[g.YamaCount - 1 - i];
        card(c, 400 + (i % 11) * (kSmallW + 2), 248 + (i / 11) * (kSmallH + 4), kSmallW, kSmallH);
    }
    // The human's hand.
    name(0, 10, 372);
    for (int s = 0; s < kTefudaSlots; ++s)
        card(g.Players[0].Tefuda[s], 10 + s * (kCardW + 14), 380, kCardW * 3 / 2, kCardH * 3 / 2);
}

// ---- The window

KifuWindow::KifuWindow(const Game& program, const std::string& folder, QWidget* parent)
    : QDialog(parent), program_(program), folder_(folder) {
    setWindowTitle(tr("振り返り"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("記録したゲーム"), this));
    list_ = new QListWidget(this);
    list_->setMinimumWidth(300);
    list_->setMaximumWidth(360);
    // Long lines (an unreadable file's name and why) wrap instead of scrolling sideways.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    left->addWidget(list_);
    deleteButton_ = new QPushButton(tr("削除(&D)"), this);
    left->addWidget(deleteButton_);
    auto* close = new QPushButton(tr("閉じる"), this);
    left->addWidget(close);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    caption_ = new QLabel(this);
    caption_->setWordWrap(true);
    score_ = new QLabel(this);
    right->addWidget(caption_);
    right->addWidget(score_);
    view_ = new KifuTableView(this);
    right->addWidget(view_);
    auto* steps = new QHBoxLayout;
    // -2 and 2 stand for the first and last frame, -1 and 1 for a step. Go clamps, so stepping
    // past either end stays there.
    const std::array<std::pair<QString, int>, 4> moves{
        std::pair{tr("|◀ 最初 (Home)"), -2}, std::pair{tr("◀ 戻る (←)"), -1},
        std::pair{tr("進む (→) ▶"), 1}, std::pair{tr("最後 (End) ▶|"), 2}};
    for (const auto& [label, how] : moves) {
        auto* b = new QPushButton(label, this);
        // The step buttons never take focus, so the arrow keys stay with keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        steps->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, how = how] {
            Go(how == -2 ? 0 : how == 2 ? Frames() - 1 : frame_ + how);
        });
    }
    // Which line the table steps through: the play, or the month's best.
    playedRadio_ = new QRadioButton(tr("実際の手(&P)"), this);
    bestRadio_ = new QRadioButton(tr("最善の手(&W)"), this);
    playedRadio_->setChecked(true);
    auto* lines = new QButtonGroup(this);
    lines->addButton(playedRadio_);
    lines->addButton(bestRadio_);
    steps->addSpacing(16);
    steps->addWidget(playedRadio_);
    steps->addWidget(bestRadio_);
    right->addLayout(steps);
    auto* tools = new QHBoxLayout;
    bestButton_ = new QPushButton(tr("この月の最善(&B)"), this);
    analyseButton_ = new QPushButton(tr("悪手を調べる(&A)"), this);
    cancelButton_ = new QPushButton(tr("中止"), this);
    progress_ = new QProgressBar(this);
    cancelButton_->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(bestButton_), static_cast<QWidget*>(analyseButton_),
                       static_cast<QWidget*>(progress_), static_cast<QWidget*>(cancelButton_)})
        tools->addWidget(w);
    right->addLayout(tools);
    notes_ = new QTextEdit(this);
    notes_->setReadOnly(true);
    notes_->setMinimumHeight(140);
    right->addWidget(notes_);
    layout->addLayout(right, 1);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Fill and Open block the list's signals while they change rows, so this handler runs only for
    // the user's own choice.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Open(row); });
    connect(deleteButton_, &QPushButton::clicked, this, &KifuWindow::DeleteChosen);
    connect(bestButton_, &QPushButton::clicked, this, &KifuWindow::Best);
    connect(analyseButton_, &QPushButton::clicked, this, &KifuWindow::Analyse);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel_ = true; });
    connect(bestRadio_, &QRadioButton::toggled, this, [this](bool on) {
        // Only a change from what is shown calls ShowBestLine; the radios it sets itself are
        // switched with their signals blocked.
        if (on != showingBest_) ShowBestLine(on);
    });
    Fill();
}

KifuWindow::~KifuWindow() {
    // The worker writes into this window's members, so it must be stopped and joined before they
    // are destroyed.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void KifuWindow::Fill() {
    // The list is rebuilt with signals blocked so that clearing it opens nothing. Unreadable
    // entries stay in the list, so rows match entries_ one for one.
    entries_ = KifuList(folder_);
    const QSignalBlocker block(list_);
    list_->clear();
    for (const KifuEntry& e : entries_) {
        if (!e.kifu) {
            const QString plain = tr("読めない記録：%1（%2）").arg(Text(e.name), Text(e.error));
            // The shown text gets break points, while the tooltip and the accessible text keep the
            // plain name without zero-width spaces.
            auto* item = new QListWidgetItem(tr("読めない記録：%1（%2）").arg(Breakable(Text(e.name)), Text(e.error)));
            item->setToolTip(plain);
            item->setData(Qt::AccessibleTextRole, plain);
            list_->addItem(item);
            continue;
        }
        const auto s = e.kifu->LastScores();
        // The start stamp is cut to 16 characters, and its T separator becomes a space.
        const QString when =
            Text(e.kifu->header.started).left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
        // The three last scores, then the level from the second entry of LastLevels; an unfinished
        // record is marked as under way.
        list_->addItem(tr("%1  %2 / %3 / %4  %5").arg(when, Kan(s[0]), Kan(s[1]), Kan(s[2]),
                                                     LevelName(e.kifu->LastLevels()[1])) +
                       (e.kifu->Finished() ? QString() : tr("（途中）")));
    }
    deleteButton_->setEnabled(!entries_.empty());
}

bool KifuWindow::Open(int row) {
    // Any analysis is stopped first. Every per-record field is then cleared, so nothing of the
    // previous record survives a failed open.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    cancel_ = false;
    kifu_.reset();
    replay_ = {};
    cache_ = {};
    path_.clear();
    fingerprint_.clear();
    decisions_.clear();
    showingBest_ = false;
    bestFrames_.clear();
    {
        const QSignalBlocker block(playedRadio_);
        playedRadio_->setChecked(true);
    }
    frame_ = 0;
    notes_->clear();
    // An out-of-range row (DeleteChosen passes -1) blanks everything, with no caption. An
    // unreadable entry shows its error.
    if (row < 0 || row >= static_cast<int>(entries_.size()) || !entries_[row].kifu) {
        view_->Show(nullptr);
        caption_->setText(row >= 0 && row < static_cast<int>(entries_.size())
                              ? tr("この記録は読めません：%1").arg(Text(entries_[row].error))
                              : QString());
        score_->clear();
        return false;
    }
    // When Open is called directly, as KifuWindowShow does, the list is moved to the row without
    // opening it a second time.
    if (list_->currentRow() != row) {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(row);
    }
    kifu_ = entries_[row].kifu;
    path_ = entries_[row].path;
    replay_ = KifuReplay(*kifu_, program_, true);
    // A replay that breaks the rules gets no fingerprint, so SaveCache writes nothing for it, and
    // Best, ShowBestLine and Analyse refuse it.
    if (replay_.fault) {
        notes_->setPlainText(tr("この記録はルールに合いません：%1").arg(Text(KifuFaultText(*replay_.fault))));
    } else {
        // What an earlier look worked out, when it was worked out on these very moves.
        fingerprint_ = KifuFingerprint(*kifu_);
        cache_ = ReviewCacheRead(path_, fingerprint_, params_);
        // Marks found in the cache are shown at once, and Analyse later takes them without
        // starting a worker.
        if (cache_.marks) {
            decisions_ = *cache_.marks;
            MarksText();
        }
    }
    Go(0);
    return true;
}

void KifuWindow::SaveCache() {
    // With an empty fingerprint (no record, or a faulty replay) nothing is written.
    if (!fingerprint_.empty()) ReviewCacheWrite(path_, cache_, fingerprint_, params_);
}

const std::vector<KifuFrame>& KifuWindow::Shown() const {
    return showingBest_ ? bestFrames_ : replay_.frames;
}

int KifuWindow::MonthOfFrame() const {
    // Returns 0 when frame_ lies outside the frames shown.
    if (frame_ < 0 || frame_ >= Frames()) return 0;
    return Shown()[frame_].month;
}

const KifuMonth* KifuWindow::MonthOf(int month) const {
    for (const KifuMonth& m : replay_.months)
        if (m.month == month) return &m;
    return nullptr;
}

QString KifuWindow::Caption() const {
    return caption_->text();
}

QString KifuWindow::BestText() const {
    return notes_->toPlainText();
}

int KifuWindow::FrameOf(const CostlyDecision& d) const {
    // Looks for the played-line frame on which decision d is about to be taken. Returns -1 while
    // the best line is shown or when no frame matches; the last frame is never checked.
    for (int f = 0; f + 1 < static_cast<int>(replay_.frames.size()); ++f) {
        const KifuFrame& frame = replay_.frames[f];
        if (frame.month == d.month && frame.human == d.index && ChoiceNext(f) && !showingBest_) return f;
    }
    return -1;
}

// True when the next frame belongs to another month or another human decision, so frame marks the
// moment just before that choice. The last frame has no next and gives false.
bool KifuWindow::ChoiceNext(int frame) const {
    const std::vector<KifuFrame>& frames = Shown();
    const KifuFrame& f = frames[frame];
    if (frame + 1 >= static_cast<int>(frames.size())) return false;
    const KifuFrame& next = frames[frame + 1];
    return next.month != f.month || next.human != f.human;
}

void KifuWindow::Go(int frame) {
    if (Frames() == 0) return;
    // The request is clamped, so Go(-1) shows frame 0 and a request past the end shows the last
    // frame.
    frame_ = std::clamp(frame, 0, Frames() - 1);
    const KifuFrame& f = Shown()[frame_];
    std::vector<KifuTableView::Mark> marked;
    QString note;
    const KifuMonth* m = MonthOf(f.month);
    if (ChoiceNext(frame_) && m != nullptr) {
        if (showingBest_) {
            // The best line's next choice, ringed where it is on the table.
            if (const MonthBest* best = cache_.bests.count(f.month) ? &cache_.bests.at(f.month) : nullptr;
                best != nullptr && f.human < static_cast<int>(best->line.size())) {
                const HumanChoice& c = best->line[f.human];
                if (c.card != kNoFuda) marked.push_back({c.card, kLineColour});
                note = tr("最善：%1").arg(Choice(c));
            }
        } else if (m->started && f.human < static_cast<int>(m->human.size())) {
            // A costly decision: the better option stands ringed on the table as it stood.
            for (const CostlyDecision& d : decisions_) {
                // Fine decisions are skipped. When several decisions share a month and index, all
                // of their cards are ringed and the last one's note is kept.
                if (d.month != f.month || d.index != f.human || d.grade == Grade::Fine) continue;
                if (d.best.card != kNoFuda) marked.push_back({d.best.card, kBetterColour});
                // The cost is divided by 12 and shown with one decimal: a cost of 30 reads 2.5.
                note = tr("%1：%2 → より良い手 %3（損 約%4貫）")
                           .arg(QCoreApplication::translate("Review", GradeName(d.grade)), Choice(d.played), Choice(d.best),
                                QString::number(d.cost / 12.0, 'f', 1));
            }
        }
    }
    view_->Show(&f.game, marked);
    const QString line = showingBest_ ? tr("最善の手") + QStringLiteral("  ") : QString();
    // The frame number counts from 1: frame_ 0 of 40 frames reads 1 / 40.
    caption_->setText(line + tr("%1月  %2 / %3    %4")
                                 .arg(f.month)
                                 .arg(frame_ + 1)
                                 .arg(Frames())
                                 .arg(FrameCaption(f)) +
                      (note.isEmpty() ? QString() : QStringLiteral("    ") + note));
    QString scores;
    for (int p = 0; p < kPlayers; ++p) {
        if (p > 0) scores += QStringLiteral("    ");
        scores += tr("%1：%2").arg(PlayerName(f.game.PlayerNames[p]), Kan(f.game.Players[p].Score));
    }
    score_->setText(scores);
}

void KifuWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            Go(frame_ - 1);
            return;
        case Qt::Key_Right:
            Go(frame_ + 1);
            return;
        case Qt::Key_Home:
            Go(0);
            return;
        case Qt::Key_End:
            Go(Frames() - 1);
            return;
        // Page Up and Page Down jump by month; every other key, Escape among them, goes to
        // QDialog.
        case Qt::Key_PageUp:
            MonthStep(-1);
            return;
        case Qt::Key_PageDown:
            MonthStep(1);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void KifuWindow::MonthStep(int delta) {
    const int month = MonthOfFrame() + delta;
    // The best line is left first, because months are found among the played frames. A month with
    // no entry leaves the frame where that put it.
    if (showingBest_) ShowBestLine(false);
    for (const KifuMonth& m : replay_.months) {
        if (m.month == month) Go(static_cast<int>(m.firstFrame));
    }
}

const MonthBest* KifuWindow::BestOf(const KifuMonth& m) {
    // Only months that began and were settled are searched. Each result is kept per month and
    // saved at once, so a second request does not search again. The search runs on the GUI thread
    // under a wait cursor.
    if (!m.started || !m.settled) return nullptr;
    auto it = cache_.bests.find(m.month);
    if (it == cache_.bests.end()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        it = cache_.bests.emplace(m.month, MonthBestSearch(m.start, MonthModelOf(m))).first;
        QApplication::restoreOverrideCursor();
        SaveCache();
    }
    return &it->second;
}

void KifuWindow::Best() {
    const int month = MonthOfFrame();
    const KifuMonth* m = MonthOf(month);
    const MonthBest* best = m != nullptr && !replay_.fault ? BestOf(*m) : nullptr;
    // No month entry, a faulty replay and an unsettled month all give the same not-finished note.
    if (best == nullptr) {
        notes_->setPlainText(tr("この月はまだ終わっていません。"));
        return;
    }
    QString text = tr("%1月の最善：%2（実際は %3）").arg(month).arg(Kan(best->best), Kan(m->Played())) +
                   QStringLiteral("\n");
    if (!best->exact)
        text += tr("相手が「強い」ため、相手の応手はふつうの打ち方で見積もっています。"
                   "この答えは目安です。") +
                QStringLiteral("\n");
    text += tr("最善の手順：%1").arg(Text(LineText(best->line))) + QStringLiteral("\n");
    text += tr("実際の手順：%1").arg(Text(LineText(m->human))) + QStringLiteral("\n");
    text += tr("「最善の手」を選ぶと、この手順を盤面で一手ずつたどれます。");
    notes_->setPlainText(text);
}

bool KifuWindow::ShowBestLine(bool on) {
    const auto settle = [this](bool best) {
        const QSignalBlocker block(bestRadio_);
        const QSignalBlocker block2(playedRadio_);
        (best ? bestRadio_ : playedRadio_)->setChecked(true);
    };
    // Turning the line off returns to the first played frame of the month whose best line was
    // shown.
    if (!on) {
        if (showingBest_) {
            showingBest_ = false;
            const KifuMonth* m = MonthOf(bestMonth_);
            Go(m != nullptr ? static_cast<int>(m->firstFrame) : 0);
        }
        settle(false);
        return true;
    }
    const int month = MonthOfFrame();
    const KifuMonth* m = MonthOf(month);
    const MonthBest* best = m != nullptr && !replay_.fault ? BestOf(*m) : nullptr;
    if (best == nullptr) {
        notes_->setPlainText(tr("この月はまだ終わっていません。"));
        settle(false);
        return false;
    }
    // Best fills the notes, and the best line's frames are built from the month's start. Shown()
    // then switches to them from frame 0. An empty result leaves the played line in place and
    // rechecks its radio.
    Best();
    bestFrames_ = MonthLineFrames(m->start, MonthModelOf(*m), best->line);
    if (bestFrames_.empty()) {
        settle(false);
        return false;
    }
    bestMonth_ = month;
    showingBest_ = true;
    settle(true);
    Go(0);
    return true;
}

void KifuWindow::Analyse() {
    // Nothing starts while a worker is still joinable, when no record is open, or when the replay
    // is faulty.
    if (worker_.joinable() || !kifu_ || replay_.fault) return;
    if (cache_.marks) {
        // Worked out on an earlier look at these very moves.
        decisions_ = *cache_.marks;
        MarksText();
        Go(frame_);
        return;
    }
    cancel_ = false;
    // done_ also serves as the finished flag: the worker sets it to -1 after storing its result.
    done_ = 0;
    total_ = 1;
    analyseButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    // The worker gets its own copy: the window may open another record meanwhile.
    worker_ = std::thread([this, replay = replay_, params = params_]() mutable {
        // cancel_ is shared by address, so the cancel button, Open and the destructor all reach
        // the running search.
        params.cancel = &cancel_;
        params.progress = [this](int done, int total) {
            done_ = done;
            total_ = total;
        };
        // The result is stored before done_ becomes -1, and the timer reads it only after it sees
        // -1.
        workerResult_ = CostlyDecisions(replay, params);
        done_ = -1;
    });
    auto* timer = new QTimer(this);
    // Polled every 100 ms: 30 done of 120 shows 25 percent. max(1, …) keeps a total of 0 from
    // dividing by zero.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        const int done = done_;
        if (done >= 0) {
            progress_->setValue(100 * done / std::max(1, total_.load()));
            return;
        }
        timer->deleteLater();
        AnalysisDone();
    });
    timer->start(100);
}

void KifuWindow::AnalysisDone() {
    worker_.join();
    analyseButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    progress_->setValue(100);
    // A cancelled run leaves decisions_ and the cache as they were.
    if (cancel_) {
        notes_->setPlainText(tr("中止しました。"));
        return;
    }
    decisions_ = workerResult_;
    cache_.marks = decisions_;
    SaveCache();
    MarksText();
    Go(frame_);
}

void KifuWindow::MarksText() {
    // Worst chooses the decisions to list, and the heading states the kDoubtfulCost and kBadCost
    // thresholds.
    const std::vector<CostlyDecision> worst = Worst(decisions_);
    QString text = tr("疑問手は %1 以上、悪手は %2 以上の損（強い探索の見積もり）。大きい順：")
                       .arg(Kan(kDoubtfulCost), Kan(kBadCost)) +
                   QStringLiteral("\n");
    if (worst.empty()) text += tr("目立つ損はありません。");
    for (const CostlyDecision& d : worst) {
        text += tr("%1月 %2巡目  %3  %4 → より良い手 %5（損 約%6貫）")
                    .arg(d.month)
                    .arg(d.cycle + 1)
                    .arg(QCoreApplication::translate("Review", GradeName(d.grade)), Choice(d.played), Choice(d.best),
                         QString::number(d.cost / 12.0, 'f', 1)) +
                QStringLiteral("\n");
    }
    // Per month: how many marks and what they cost together.
    std::map<int, std::pair<int, double>> months;
    for (const CostlyDecision& d : worst) {
        months[d.month].first += 1;
        months[d.month].second += d.cost;
    }
    if (!months.empty()) text += tr("月ごと：") + QStringLiteral("\n");
    for (const auto& [month, sum] : months)
        text += tr("%1月  %2 手  損 約%3貫").arg(month).arg(sum.first).arg(QString::number(sum.second / 12.0, 'f', 1)) +
                QStringLiteral("\n");
    notes_->setPlainText(text);
}

void KifuWindow::DeleteChosen() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    QMessageBox box(QMessageBox::Warning, tr("注意"), tr("この記録を削除しますか？"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) return;
    // Open(-1) stops any worker and lets go of the record before its file is deleted. Fill then
    // reads the folder again, with no row selected.
    Open(-1);
    KifuDelete(entries_[row].path);
    Fill();
}

void KifuWindowShow(const Game& game, QWidget* parent) {
    // The folder comes from the game's AppPath, and exec blocks until the window is closed.
    KifuWindow window(game, KifuFolderOf(game.AppPath), parent);
    if (window.Open(0)) window.Go(0);
    window.exec();
}

}  // namespace hana
