#include "ui/kifu_window.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/colors.h"
#include "core/fuda_name.h"
#include "core/kan_text.h"
#include "records/kifu_folder.h"
#include "review/review_text.h"
#include "ui/card_sheet.h"
#include "ui/text.h"

namespace hana {

namespace {

constexpr int kCardW = 40;
constexpr int kCardH = 53;
constexpr int kSmallW = 24;
constexpr int kSmallH = 32;

QString LevelName(ComLevel level) {
    switch (level) {
        case ComLevel::Easy:
            return QStringLiteral("やさしい");
        case ComLevel::Strong:
            return QStringLiteral("強い");
        case ComLevel::Normal:
            break;
    }
    return QStringLiteral("ふつう");
}

QString Kan(int ten) {
    return Text(KanText(ten, true));
}

// What the newest entry of the month's log says happened, in the table's words.
QString LogCaption(const Game& game) {
    const auto entries = game.Log.Entries();
    if (entries.empty()) return QStringLiteral("配り");
    const MonthLogEntry& e = entries.back();
    const QString who = e.seat >= 0 && e.seat < kPlayers ? Text(game.PlayerNames[e.seat]) : QString();
    QString taken;
    for (int c = 0; c < kDeckSize; ++c) {
        if (e.cards & (FudaSet{1} << c)) {
            if (!taken.isEmpty()) taken += QStringLiteral("、");
            taken += Text(FudaName(c));
        }
    }
    const QString takes = taken.isEmpty() ? QStringLiteral("（場に置く）")
                                          : QStringLiteral("で") + taken + QStringLiteral("を取る");
    switch (e.kind) {
        case MonthLogKind::TefudaPlay:
            return who + QStringLiteral("：") + Text(FudaName(e.card)) + QStringLiteral("を出す") + takes;
        case MonthLogKind::YamafudaTurn:
            return who + QStringLiteral("：山から") + Text(FudaName(e.card)) + takes;
        case MonthLogKind::DealerFour:
            return QStringLiteral("同じ月の四枚は親のもの");
        case MonthLogKind::TeyakuShow:
            return who + QStringLiteral("：手役を見せる");
        case MonthLogKind::DekiyakuMade:
            return who + QStringLiteral("：出来役");
        case MonthLogKind::SageDeclare:
            return who + QStringLiteral("：下げ");
        case MonthLogKind::MonthEnd:
            return QStringLiteral("月の終わり");
    }
    return {};
}

}  // namespace

// ---- The table

KifuTableView::KifuTableView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(880, 500);
    setAutoFillBackground(false);
}

void KifuTableView::Show(const Game* game, const std::vector<FudaCode>& marked) {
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
        if (code < 0 || code >= kDeckSize) return;
        p.drawImage(QRect(x, y, w, h), sheet, CardSheet::FudaRect(code, 2));
        if (std::find(marked_.begin(), marked_.end(), code) != marked_.end()) {
            p.setPen(QPen(Qt::red, 3));
            p.drawRect(QRect(x - 2, y - 2, w + 3, h + 3));
        }
    };
    const Game& g = *game_;
    p.setPen(Qt::black);
    const auto name = [&](int player, int x, int y) {
        const Rgb c = PlayerColor(player);
        p.setPen(QColor(c.r, c.g, c.b));
        p.drawText(x, y, Text(g.PlayerNames[player]) +
                             (g.OyaPlayer == player ? QStringLiteral("（親）") : QString()));
        p.setPen(Qt::black);
    };
    // The computer hands, face up.
    for (int player = 1; player < kPlayers; ++player) {
        const int x0 = player == 1 ? 10 : 460;
        name(player, x0, 14);
        for (int s = 0; s < kTefudaSlots; ++s)
            card(g.Players[player].Tefuda[s], x0 + s * (kCardW + 4), 20, kCardW, kCardH);
    }
    // The captures of every player.
    for (int player = 0; player < kPlayers; ++player) {
        const int y = 90 + player * 44;
        name(player, 10, y + 20);
        int x = 90;
        const PlayerRecord& r = g.Players[player];
        const auto row = [&](const auto& cards) {
            for (FudaCode c : cards) {
                if (c == kNoFuda) continue;
                card(c, x, y, kSmallW, kSmallH);
                x += kSmallW + 1;
            }
            x += 6;
        };
        row(r.ToriHikari);
        row(r.ToriTane);
        row(r.ToriTan);
        row(r.ToriKasu);
    }
    // The field, and the pile from its top card on.
    p.drawText(10, 240, QStringLiteral("場"));
    for (int s = 0; s < kBafudaSlots; ++s)
        card(g.BafudaCode[s], 30 + (s % 8) * (kCardW + 4), 230 + (s / 8) * (kCardH + 6), kCardW, kCardH);
    p.drawText(400, 240, QStringLiteral("山（上から）"));
    for (int i = 0; i < g.YamaCount && i < kYamaSlots; ++i) {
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
    setWindowTitle(QStringLiteral("振り返り"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("記録したゲーム"), this));
    list_ = new QListWidget(this);
    list_->setMinimumWidth(300);
    left->addWidget(list_);
    deleteButton_ = new QPushButton(QStringLiteral("削除(&D)"), this);
    left->addWidget(deleteButton_);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    left->addWidget(close);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    caption_ = new QLabel(this);
    score_ = new QLabel(this);
    right->addWidget(caption_);
    right->addWidget(score_);
    view_ = new KifuTableView(this);
    right->addWidget(view_);
    auto* steps = new QHBoxLayout;
    const std::array<std::pair<QString, int>, 4> moves{
        std::pair{QStringLiteral("|◀ 最初 (Home)"), -2}, std::pair{QStringLiteral("◀ 戻る (←)"), -1},
        std::pair{QStringLiteral("進む (→) ▶"), 1}, std::pair{QStringLiteral("最後 (End) ▶|"), 2}};
    for (const auto& [label, how] : moves) {
        auto* b = new QPushButton(label, this);
        b->setFocusPolicy(Qt::NoFocus);
        steps->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, how = how] {
            Go(how == -2 ? 0 : how == 2 ? Frames() - 1 : frame_ + how);
        });
    }
    right->addLayout(steps);
    auto* tools = new QHBoxLayout;
    bestButton_ = new QPushButton(QStringLiteral("この月の最善(&B)"), this);
    analyseButton_ = new QPushButton(QStringLiteral("悪手を調べる(&A)"), this);
    cancelButton_ = new QPushButton(QStringLiteral("中止"), this);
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
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Open(row); });
    connect(deleteButton_, &QPushButton::clicked, this, &KifuWindow::DeleteChosen);
    connect(bestButton_, &QPushButton::clicked, this, &KifuWindow::Best);
    connect(analyseButton_, &QPushButton::clicked, this, &KifuWindow::Analyse);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel_ = true; });
    Fill();
}

KifuWindow::~KifuWindow() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void KifuWindow::Fill() {
    entries_ = KifuList(folder_);
    const QSignalBlocker block(list_);
    list_->clear();
    for (const KifuEntry& e : entries_) {
        if (!e.kifu) {
            list_->addItem(QStringLiteral("読めない記録：") + Text(e.name) + QStringLiteral("（") +
                           Text(e.error) + QStringLiteral("）"));
            continue;
        }
        const auto s = e.kifu->LastScores();
        QString when = Text(e.kifu->header.started).left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
        list_->addItem(when + QStringLiteral("  ") + Kan(s[0]) + QStringLiteral(" / ") + Kan(s[1]) +
                       QStringLiteral(" / ") + Kan(s[2]) + QStringLiteral("  ") +
                       LevelName(e.kifu->LastLevels()[1]) +
                       (e.kifu->Finished() ? QString() : QStringLiteral("（途中）")));
    }
    deleteButton_->setEnabled(!entries_.empty());
}

bool KifuWindow::Open(int row) {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    cancel_ = false;
    kifu_.reset();
    replay_ = {};
    bests_.clear();
    decisions_.clear();
    frame_ = 0;
    notes_->clear();
    if (row < 0 || row >= static_cast<int>(entries_.size()) || !entries_[row].kifu) {
        view_->Show(nullptr);
        caption_->setText(row >= 0 && row < static_cast<int>(entries_.size())
                              ? QStringLiteral("この記録は読めません：") + Text(entries_[row].error)
                              : QString());
        score_->clear();
        return false;
    }
    if (list_->currentRow() != row) {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(row);
    }
    kifu_ = entries_[row].kifu;
    replay_ = KifuReplay(*kifu_, program_, true);
    if (replay_.fault)
        notes_->setPlainText(QStringLiteral("この記録はルールに合いません：") +
                             Text(KifuFaultText(*replay_.fault)));
    Go(0);
    return true;
}

int KifuWindow::MonthOfFrame() const {
    if (frame_ < 0 || frame_ >= Frames()) return 0;
    return replay_.frames[frame_].month;
}

QString KifuWindow::Caption() const {
    return caption_->text();
}

QString KifuWindow::BestText() const {
    return notes_->toPlainText();
}

void KifuWindow::Go(int frame) {
    if (Frames() == 0) return;
    frame_ = std::clamp(frame, 0, Frames() - 1);
    const KifuFrame& f = replay_.frames[frame_];
    std::vector<FudaCode> marked;
    for (const CostlyDecision& d : decisions_) {
        // The better card stands marked on the table at the moment it was passed over.
        const auto& hand = f.game.Players[0].Tefuda;
        if (d.month == f.month && d.grade != Grade::Fine &&
            std::find(hand.begin(), hand.end(), d.played) != hand.end() &&
            std::find(hand.begin(), hand.end(), d.best) != hand.end() &&
            f.game.GameState == kStatePlaying)
            marked.push_back(d.best);
    }
    view_->Show(&f.game, marked);
    caption_->setText(QString::number(f.month) + QStringLiteral("月  ") + QString::number(frame_ + 1) +
                      QStringLiteral(" / ") + QString::number(Frames()) + QStringLiteral("    ") +
                      (f.caption == "month end" ? QStringLiteral("月の結果") : LogCaption(f.game)));
    QString scores;
    for (int p = 0; p < kPlayers; ++p) {
        if (p > 0) scores += QStringLiteral("    ");
        scores += Text(f.game.PlayerNames[p]) + QStringLiteral("：") + Kan(f.game.Players[p].Score);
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
    for (const KifuMonth& m : replay_.months) {
        if (m.month == month) Go(static_cast<int>(m.firstFrame));
    }
}

void KifuWindow::Best() {
    const int month = MonthOfFrame();
    const KifuMonth* m = nullptr;
    for (const KifuMonth& candidate : replay_.months)
        if (candidate.month == month) m = &candidate;
    if (m == nullptr || !m->started || !m->settled) {
        notes_->setPlainText(QStringLiteral("この月はまだ終わっていません。"));
        return;
    }
    auto it = bests_.find(month);
    if (it == bests_.end()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        it = bests_.emplace(month, MonthBestSearch(m->start, MonthModelOf(*m))).first;
        QApplication::restoreOverrideCursor();
    }
    const MonthBest& best = it->second;
    QString text = QString::number(month) + QStringLiteral("月の最善：") + Kan(best.best) +
                   QStringLiteral("（実際は ") + Kan(m->Played()) + QStringLiteral("）\n");
    if (!best.exact)
        text += QStringLiteral("相手が「強い」ため、相手の応手はふつうの打ち方で見積もっています。"
                               "この答えは目安です。\n");
    text += QStringLiteral("最善の手順：") + Text(LineText(best.line)) + QStringLiteral("\n");
    text += QStringLiteral("実際の手順：") + Text(LineText(m->human));
    notes_->setPlainText(text);
}

void KifuWindow::Analyse() {
    if (worker_.joinable() || !kifu_ || replay_.fault) return;
    cancel_ = false;
    done_ = 0;
    total_ = 1;
    analyseButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    // The worker gets its own copy: the window may open another record meanwhile.
    worker_ = std::thread([this, replay = replay_] {
        CostlyParams params;
        params.cancel = &cancel_;
        params.progress = [this](int done, int total) {
            done_ = done;
            total_ = total;
        };
        workerResult_ = CostlyDecisions(replay, params);
        done_ = -1;
    });
    auto* timer = new QTimer(this);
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
    if (cancel_) {
        notes_->setPlainText(QStringLiteral("中止しました。"));
        return;
    }
    decisions_ = workerResult_;
    const std::vector<CostlyDecision> worst = Worst(decisions_);
    QString text = QStringLiteral("疑問手は %1 以上、悪手は %2 以上の損（強い探索の見積もり）。大きい順：\n")
                       .arg(Kan(kDoubtfulCost), Kan(kBadCost));
    if (worst.empty()) text += QStringLiteral("目立つ損はありません。");
    for (const CostlyDecision& d : worst) {
        text += QString::number(d.month) + QStringLiteral("月 ") + QString::number(d.cycle + 1) +
                QStringLiteral("枚目  ") + Text(GradeName(d.grade)) + QStringLiteral("  ") +
                Text(FudaName(d.played)) + QStringLiteral(" → より良い手 ") + Text(FudaName(d.best)) +
                QStringLiteral("（損 約") + QString::number(d.cost / 12.0, 'f', 1) +
                QStringLiteral("貫）\n");
    }
    notes_->setPlainText(text);
    Go(frame_);
}

void KifuWindow::DeleteChosen() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("注意"),
                    QStringLiteral("この記録を削除しますか？"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) return;
    Open(-1);
    KifuDelete(entries_[row].path);
    Fill();
}

void KifuWindowShow(const Game& game, QWidget* parent) {
    KifuWindow window(game, KifuFolderOf(game.AppPath), parent);
    if (window.Open(0)) window.Go(0);
    window.exec();
}

}  // namespace hana
