/*
 * Implements the game's Table interface on the Qt main window. Each drawing call reads the shared
 * Game by reference and paints the matching FudaBox, then sets what the box shows and speaks for
 * accessibility before Refresh. Questions and results run as modal dialogs that are built for the
 * call and destroyed when it returns. Two windows outlive a call: the dealer window lives from
 * OyaKimeShow to OyaKimeClose, so that cards and names can be shown in it, and the teyaku window
 * is created on first use and kept until it is unloaded. The field choice and the dealer pick wait
 * in local event loops until the human acts.
 */
#include "ui/qt_table.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QWindow>

#include "core/card_array.h"
#include "core/fuda_name.h"
#include "play/move_preview.h"
#include "ui/ba_hyouzi.h"
#include "ui/card_sheet.h"
#include "ui/form1.h"
#include "ui/game_result.h"
#include "ui/month_result.h"
#include "ui/names.h"
#include "ui/oya_kime.h"
#include "ui/record_room_call.h"
#include "ui/text.h"
#include "ui/teyaku_koukai.h"
#include "ui/time_wait.h"

namespace hana {

namespace {

// A card's full area at the box's origin, used when filling or framing a whole box.
const QRect kFudaPlace(0, 0, kFudaW, kFudaH);
// Captured cards are drawn scaled down to 57 by 76.
constexpr int kToriW = 57;
constexpr int kToriH = 76;

QString Name(int code) {
    return CardName(code);
}

// A box now shows card `code` face up (or nothing, for kNoFuda): said and remembered.
void Shows(FudaBox* box, int code) {
    box->SetShownCard(code);
    box->SetSpoken(code == kNoFuda ? SpokenEmpty() : Name(code));
}

// A box that shows no face: black is a face-down card, anything else an empty place.
void ShowsNoFace(FudaBox* box, QColor colour) {
    box->SetShownCard(kNoFuda);
    box->SetSpoken(colour == ToQColor(kBlack) ? SpokenFaceDown() : SpokenEmpty());
}

// One row of captured cards: card i's top-left at (left + step i, top).
template <std::size_t N>
void DrawToriRow(FudaBox* box, const std::array<FudaCode, N>& cards, int left, int step, int top) {
    for (std::size_t i = 0; i < N; ++i) {
        // An empty place is skipped but still takes its step, so each card keeps its column: card
        // 2 with step 30 lands at left + 60.
        if (cards[i] == kNoFuda) continue;
        box->DrawFudaScaled(cards[i],
                            QRect(left + step * static_cast<int>(i), top, kToriW, kToriH));
    }
}

}  // namespace

QtTable::QtTable(const Game& game, Form1& form) : game_(game), form_(form) {
    // The near-combination tip reads the captured cards as they are when it is asked for.
    for (int p = 0; p < kPlayers; ++p) {
        form_.ToriFudas[p]->SetTipSource([this, p]() -> QString {
            // There is no tip while no game runs or while the player has captured nothing.
            if (game_.GameState == kStateNoGame || game_.Players[p].ToriSet == 0) return {};
            return Text(NearYakuText(game_, p));
        });
    }
}

void QtTable::BafudaDraw() {
    // Every slot is cleared first, so a slot emptied since the last draw does not keep its old
    // picture.
    for (FudaBox* box : form_.Bafuda) box->Clear();
    for (int s = 0; s < kBafudaSlots; ++s) {
        if (game_.BafudaCode[s] != kNoFuda) form_.Bafuda[s]->DrawFuda(game_.BafudaCode[s], {});
        // Runs for empty slots too, which are then spoken as empty.
        Shows(form_.Bafuda[s], game_.BafudaCode[s]);
        form_.Bafuda[s]->Refresh();
    }
    // What each hand card would take depends on the field, so the descriptions are rebuilt after
    // every field redraw.
    DescribeTakes();
}

void QtTable::DescribeTakes() {
    for (int s = 0; s < kTefudaSlots; ++s) form_.SetTefudaTakes(s, Text(TefudaTakesText(game_, s)));
}

void QtTable::TefudaDraw() {
    for (int s = 0; s < kTefudaSlots; ++s) {
        FudaBox* box = form_.myTefudas[s];
        box->Clear();
        // Only player 0's hand is drawn face up.
        if (game_.Players[0].Tefuda[s] != kNoFuda) box->DrawFuda(game_.Players[0].Tefuda[s], {});
        Shows(box, game_.Players[0].Tefuda[s]);
        box->Refresh();
    }
    DescribeTakes();
    form_.TefudaShown();
}

void QtTable::TorifudaDraw(int player) {
    const PlayerRecord& rec = game_.Players.at(player);
    FudaBox* box = form_.ToriFudas.at(player);
    box->Clear();
    // Bright and seed cards share the top row, with seeds starting at x = 190. Ribbons form the
    // second row at y = 61 with step 40, and chaff the third row at y = 122 with a tighter step of
    // 24.
    DrawToriRow(box, rec.ToriHikari, 0, 30, 0);
    DrawToriRow(box, rec.ToriTane, 190, 30, 0);
    DrawToriRow(box, rec.ToriTan, 0, 40, 61);
    DrawToriRow(box, rec.ToriKasu, 0, 24, 122);
    QStringList names;
    // The names are listed in card-code order, read from the ToriSet bitmask, not in drawing
    // order.
    for (int c = 0; c < kDeckSize; ++c)
        if (rec.ToriSet & FudaBit(c)) names.append(Name(c));
    box->SetSpoken(names.isEmpty() ? SpokenNone()
                                   : names.join(QCoreApplication::translate("QtTable", "、")));
    // The near-combination text is added only when something has been captured.
    box->setAccessibleDescription(names.isEmpty() ? QString() : Text(NearYakuText(game_, player)));
    box->Refresh();
}

void QtTable::ComTefudaBlank() {
    // Players from 1 upwards are handled here; only their emptied hand slots change, painted in
    // the table colour so they read as empty places.
    for (int p = 1; p < kPlayers; ++p) {
        for (int s = 0; s < kTefudaSlots; ++s) {
            if (game_.Players[p].Tefuda[s] != kNoFuda) continue;
            FudaBox* box = form_.Box(CardBox::Tefuda(p, s));
            box->Fill(kFudaPlace, ToQColor(TableColor));
            ShowsNoFace(box, ToQColor(TableColor));
            box->Refresh();
        }
    }
}

void QtTable::YamafudaBack() {
    // Filling with black makes BoxFill speak the deck as a face-down card.
    BoxFill(CardBox::Yamafuda(), kBlack);
}

void QtTable::BoxClear(CardBox box) {
    FudaBox* b = form_.Box(box);
    b->Clear();
    // A captured box is spoken as holding nothing, a computer hand as a face-down card, and any
    // other box as an empty place.
    if (box.kind == BoxKind::ToriFudas) {
        b->SetSpoken(SpokenNone());
        b->setAccessibleDescription(QString());
    } else {
        const bool com = box.kind == BoxKind::Com1Tefuda || box.kind == BoxKind::Com2Tefuda;
        ShowsNoFace(b, com ? ToQColor(kBlack) : ToQColor(TableColor));
    }
    b->Refresh();
}

void QtTable::BoxFill(CardBox box, Rgb colour) {
    FudaBox* b = form_.Box(box);
    b->Fill(kFudaPlace, ToQColor(colour));
    // A fill leaves a captured box's spoken card list as it was.
    if (box.kind != BoxKind::ToriFudas) ShowsNoFace(b, ToQColor(colour));
    b->Refresh();
}

void QtTable::FudaFrame(CardBox box, Rgb colour, int limit) {
    FudaBox* b = form_.Box(box);
    // Only the frame changes; what the box shows and says stays the same.
    b->Frame(kFudaPlace, ToQColor(colour), limit);
    b->Refresh();
}

void QtTable::YamafudaShow(FudaCode card, Rgb colour) {
    const QPoint at(5, 10);
    // The turned card is drawn at the offset (5, 10), with a two-pixel frame in the given colour
    // around exactly that place.
    form_.Yamafuda->DrawFuda(card, at);
    form_.Yamafuda->Frame(QRect(at, QSize(kFudaW, kFudaH)), ToQColor(colour), 2);
    form_.Yamafuda->SetShownCard(card);
    form_.Yamafuda->SetSpoken(
        QCoreApplication::translate("QtTable", "めくった札 %1").arg(Name(card)));
    form_.Yamafuda->Refresh();
    // Blocks for the display wait so the turned card can be seen before play goes on.
    TimeWait(game_.DisplayWait);
}

void QtTable::BafudaPut(FudaCode card, int slot, Rgb colour) {
    FudaBox* box = form_.Bafuda.at(slot);
    const QPoint at(10, 15);
    box->DrawFuda(card, at);
    box->Frame(QRect(at, QSize(kFudaW, kFudaH)), ToQColor(colour), 2);
    // Whatever the game holds in this slot at the time of the call is spoken as the card
    // underneath; kNoFuda gives just the new card's name.
    const FudaCode under = game_.BafudaCode.at(slot);
    box->SetShownCard(card);
    box->SetSpoken(
        under == kNoFuda
            ? Name(card)
            : QCoreApplication::translate("QtTable", "%1、下に%2").arg(Name(card), Name(under)));
    box->Refresh();
    // Blocks for the display wait, as YamafudaShow does.
    TimeWait(game_.DisplayWait);
}

void QtTable::SetTukiHyouzi(const std::string& text) {
    form_.TukiHyouzi->setText(Text(text));
}

void QtTable::SetProgressResult(const std::string& text) {
    form_.ProgressResult->setText(Text(text));
}

void QtTable::SetOddslabel(int index, const std::string& text) {
    form_.Oddslabel.at(index)->setText(Text(text));
}

void QtTable::SetSageState(int player, const std::string& text) {
    form_.SageState.at(player)->setText(Text(text));
}

void QtTable::SetSageCanButtonEnabled(bool enabled) {
    form_.SageCanButton->setEnabled(enabled);
}

void QtTable::SetOyaMarkVisible(int player, bool visible) {
    form_.SetOyaMarkShown(player, visible);
}

void QtTable::SetMainWindowEnabled(bool enabled) {
    form_.setEnabled(enabled);
}

void QtTable::SetMenusEnabled(bool enabled) {
    form_.SetMenusEnabled(enabled);
}

void QtTable::TimeWait(double seconds) {
    // The hana:: qualification calls the free function; without it the call would reach this
    // member again.
    hana::TimeWait(seconds);
}

bool QtTable::BaHyouziShow(const std::string& baName) {
    // Parented to the main window and run modally; the answer is read after exec() returns, while
    // the object still exists.
    BaHyouzi window(Text(baName), &form_);
    window.exec();
    return window.DoNotShowAgain();
}

// ---- Sage, month result and game end

bool QtTable::SageAsk(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtTable", "出来役達成"),
                    Text(text), QMessageBox::Yes | QMessageBox::No, &form_);
    box.setDefaultButton(QMessageBox::Yes);
    // The hook receives the box before it opens and null after it closes, so it can drop its
    // pointer before the box is destroyed.
    if (onSageAsk) onSageAsk(&box);
    // Only Yes counts; No or closing the box gives false.
    const bool yes = box.exec() == QMessageBox::Yes;
    if (onSageAsk) onSageAsk(nullptr);
    return yes;
}

void QtTable::SageNotice(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("QtTable", "下げ"),
                    Text(text), QMessageBox::Ok, &form_);
    box.exec();
}

MonthResultButton QtTable::MonthResultShow(const MonthResultSheet& sheet) {
    MonthResult window(sheet, &form_);
    window.exec();
    return window.Pressed();
}

bool QtTable::GameResultShow(const GameResultSheet& sheet) {
    GameResult window(sheet, &form_);
    window.exec();
    return window.RecordRoomChosen();
}

void QtTable::RecordRoomShow() {
    RecordRoomCall();
}

// ---- Hand combinations (teyaku)
void QtTable::TeyakuFudaDraw(CardBox box, FudaCode card) {
    FudaBox* b = form_.Box(box);
    // The human's hand boxes take full-size cards; any other box gets the card scaled to the
    // captured-card size.
    if (box.kind == BoxKind::MyTefuda) {
        b->DrawFuda(card, {});
    } else {
        b->DrawFudaScaled(card, QRect(0, 0, kToriW, kToriH));
    }
    Shows(b, card);
    b->Refresh();
}

TeyakuKoukai* QtTable::TeyakuKoukaiWindow() const {
    // QPointer turns null once the window is deleted, so this is null before the first load and
    // after an unload.
    return teyakuKoukai_.data();
}

QtTable::~QtTable() {
    // Deletes the teyaku window, which has no Qt parent to delete it.
    TeyakuKoukaiUnload();
}

// The window is a top-level window of its own, kept above the table as its transient:
// as a child it would be disabled with the main window, which the month start and the
// computer players' turns disable, and its "O.K." could never be pressed.
TeyakuKoukai& QtTable::TeyakuKoukaiLoad() {
    if (teyakuKoukai_.isNull()) {
        teyakuKoukai_ = new TeyakuKoukai();
        // winId() creates the native window now, so windowHandle() is not null and can be given
        // its transient parent.
        teyakuKoukai_->winId();
        if (QWindow* owner = form_.windowHandle()) {
            teyakuKoukai_->windowHandle()->setTransientParent(owner);
        }
    }
    return *teyakuKoukai_;
}

void QtTable::TeyakuKoukaiShow(const TeyakuHyou& hyou) {
    TeyakuKoukai& window = TeyakuKoukaiLoad();
    // The layout is redone for each showing, since the same window is reused.
    window.Layout(hyou);
    window.exec();
}

void QtTable::TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text,
                                 const std::string& title) {
    TeyakuKoukai& window = TeyakuKoukaiLoad();
    window.Layout(hyou);
    window.SetButtonsVisible(false);
    // Shown without exec(), so the message box below is what waits; the teyaku window stays up
    // after OK is pressed.
    window.show();
    // Parented to the teyaku window so the message sits over it.
    QMessageBox box(QMessageBox::NoIcon, Text(title), Text(text), QMessageBox::Ok, &window);
    box.exec();
}

void QtTable::TeyakuKoukaiUnload() {
    // Deleting null does nothing; afterwards the QPointer reads null, so the next load creates a
    // new window.
    delete teyakuKoukai_.data();
}
// ---- end of hand combinations

}  // namespace hana

// ---- Turns and the dealer decision.
namespace hana {

int QtTable::BafudaChoiceWait(int s1, int s2) {
    // Only one of the two offered slots ends the wait; a click anywhere else starts the loop
    // again.
    const auto chosen = [this, s1, s2] {
        return game_.ChosenBafuda == s1 || game_.ChosenBafuda == s2;
    };
    form_.BeginChoice(s1, s2);
    // EndChoice runs on every way out, including the early break.
    const auto done = qScopeGuard([this] { form_.EndChoice(); });
    offered_ = {s1, s2};
    while (!chosen()) {
        // Each click gets a fresh loop, and its connection is dropped when the loop is destroyed.
        QEventLoop loop;
        bool clicked = false;
        // Queued, so that the click handler has stored the slot before it is looked at.
        QObject::connect(
            &form_, &Form1::BafudaClicked, &loop,
            [&loop, &clicked] {
                clicked = true;
                loop.quit();
            },
            Qt::QueuedConnection);
        loop.exec();
        if (!clicked) break;  // the program is ending
    }
    offered_ = {-1, -1};
    // After a break this may be neither of the offered slots.
    return game_.ChosenBafuda;
}

int QtTable::OyaKimeShow() {
    // Replacing the pointer deletes any earlier dealer window.
    oyaKime_ = std::make_unique<OyaKime>(&form_);
    OyaKime& window = *oyaKime_;
    window.setWindowModality(Qt::ApplicationModal);
    // show() is used instead of exec(), so the window outlives the pick and can still take
    // FudaShow, SetPlayer and messages until OyaKimeClose.
    window.show();
    QEventLoop loop;
    QObject::connect(&window, &OyaKime::picked, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The loop runs only while nothing is picked; if it ends without a pick, card 0 is returned.
    if (window.Picked() == -1) loop.exec();
    return window.Picked() == -1 ? 0 : window.Picked();
}

void QtTable::OyaKimeFudaShow(int index, FudaCode card) {
    // Does nothing when no dealer window is open.
    if (oyaKime_) oyaKime_->FudaShow(index, card);
}

void QtTable::OyaKimeSetPlayer(int index, const std::string& name) {
    if (oyaKime_) oyaKime_->SetPlayer(index, Text(name));
}

void QtTable::OyaKimeMessage(const std::string& text) {
    // The message sits over the dealer window when it is open, and over the main window otherwise.
    QWidget* parent = oyaKime_ ? static_cast<QWidget*>(oyaKime_.get()) : &form_;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("QtTable", "親"), Text(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

void QtTable::OyaKimeClose() {
    // Deletes the dealer window, so later OyaKimeFudaShow and OyaKimeSetPlayer calls do nothing.
    oyaKime_.reset();
}

}  // namespace hana
