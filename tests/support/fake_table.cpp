#include "support/fake_table.h"

#include <sstream>
#include <stdexcept>

namespace hana::test {

namespace {

// Joins n codes with single spaces and no trailing space: {3, 7} gives "3 7", and n = 0 gives "".
std::string CardsText(const FudaCode* first, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(first[i]);
    }
    return text;
}

// Uses the default stream format of six significant digits, so 0.5 gives "0.5" and 1.0 gives "1".
std::string SecondsText(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

// Rgb{255, 0, 0} gives "255,0,0".
std::string ColourText(Rgb colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b);
}

std::vector<std::string> FakeTable::Take() {
    std::vector<std::string> taken;
    // The swap leaves calls empty and returns the earlier lines without copying them.
    taken.swap(calls);
    return taken;
}

// The drawings record what they draw, so a test sees the state at that moment.
void FakeTable::BafudaDraw() {
    // Prints every one of the kBafudaSlots codes, empty slots included.
    calls.push_back("BafudaDraw " + CardsText(game_.BafudaCode.data(), kBafudaSlots));
}

void FakeTable::TefudaDraw() {
    // Only seat 0's hand is shown.
    calls.push_back("TefudaDraw " + CardsText(game_.Players[0].Tefuda.data(), kTefudaSlots));
}

// Prints the four captured piles at fixed lengths of 5, 9, 10 and 24, separated by " | ", so a
// test can compare whole piles slot by slot.
void FakeTable::TorifudaDraw(int player) {
    const PlayerRecord& rec = game_.Players[player];
    calls.push_back("TorifudaDraw " + std::to_string(player) + " " +
                    CardsText(rec.ToriHikari.data(), 5) + " | " +
                    CardsText(rec.ToriTane.data(), 9) + " | " + CardsText(rec.ToriTan.data(), 10) +
                    " | " + CardsText(rec.ToriKasu.data(), 24));
}

void FakeTable::ComTefudaBlank() {
    calls.push_back("ComTefudaBlank");
}
void FakeTable::YamafudaBack() {
    calls.push_back("YamafudaBack");
}
void FakeTable::BoxClear(CardBox box) {
    calls.push_back("BoxClear " + BoxName(box));
}

void FakeTable::BoxFill(CardBox box, Rgb colour) {
    calls.push_back("BoxFill " + BoxName(box) + " " + ColourText(colour));
}

void FakeTable::FudaFrame(CardBox box, Rgb colour, int limit) {
    calls.push_back("FudaFrame " + BoxName(box) + " " + ColourText(colour) + " " +
                    std::to_string(limit));
}

void FakeTable::YamafudaShow(FudaCode card, Rgb colour) {
    calls.push_back("YamafudaShow " + std::to_string(card) + " " + ColourText(colour));
}

void FakeTable::BafudaPut(FudaCode card, int slot, Rgb colour) {
    calls.push_back("BafudaPut " + std::to_string(card) + " " + std::to_string(slot) + " " +
                    ColourText(colour));
}

void FakeTable::SetTukiHyouzi(const std::string& text) {
    calls.push_back("TukiHyouzi " + text);
}

void FakeTable::SetProgressResult(const std::string& text) {
    calls.push_back("ProgressResult " + text);
}

void FakeTable::SetOddslabel(int index, const std::string& text) {
    calls.push_back("Oddslabel(" + std::to_string(index) + ") " + text);
}

void FakeTable::SetSageState(int player, const std::string& text) {
    calls.push_back("SageState(" + std::to_string(player) + ") " + text);
}

void FakeTable::SetSageCanButtonEnabled(bool enabled) {
    calls.push_back(std::string("SageCanButton ") + (enabled ? "enabled" : "disabled"));
}

void FakeTable::SetOyaMarkVisible(int player, bool visible) {
    calls.push_back("OyaMark(" + std::to_string(player) + ") " + (visible ? "shown" : "hidden"));
}

void FakeTable::SetMainWindowEnabled(bool enabled) {
    calls.push_back(std::string("MainWindow ") + (enabled ? "enabled" : "disabled"));
}

void FakeTable::SetMenusEnabled(bool enabled) {
    calls.push_back(std::string("Menus ") + (enabled ? "enabled" : "disabled"));
}

void FakeTable::TimeWait(double seconds) {
    calls.push_back("TimeWait " + SecondsText(seconds));
}

bool FakeTable::BaHyouziShow(const std::string& baName) {
    calls.push_back("BaHyouziShow " + baName);
    // Each call uses up one scripted answer in order; an empty script gives false.
    if (baHyouziAnswers.empty()) return false;
    const bool answer = baHyouziAnswers.front();
    baHyouziAnswers.pop_front();
    return answer;
}

// ---- Turns and the dealer decision.
namespace {

// Throws and names the script that ran dry, so the test stops at the unscripted step instead of
// going on with an invented value.
int Next(std::deque<int>& script, const char* what) {
    if (script.empty()) throw std::logic_error(std::string("FakeTable: no scripted ") + what);
    const int value = script.front();
    script.pop_front();
    return value;
}

}  // namespace

int FakeTable::BafudaChoiceWait(int s1, int s2) {
    // Logs the game state as it stands while waiting, alongside the two offered slots.
    calls.push_back("BafudaChoiceWait " + std::to_string(s1) + " " + std::to_string(s2) +
                    " state " + std::to_string(game_.GameState));
    return Next(bafudaChoices, "field choice");
}

int FakeTable::OyaKimeShow() {
    calls.push_back("OyaKimeShow");
    return Next(oyaKimeClicks, "dealer card");
}

void FakeTable::OyaKimeFudaShow(int index, FudaCode card) {
    calls.push_back("OyaKimeFudaShow " + std::to_string(index) + " " + std::to_string(card));
}

void FakeTable::OyaKimeSetPlayer(int index, const std::string& name) {
    calls.push_back("OyaKimePlayer(" + std::to_string(index) + ") " + name);
}

void FakeTable::OyaKimeMessage(const std::string& text) {
    calls.push_back("OyaKimeMessage " + text);
}

void FakeTable::OyaKimeClose() {
    calls.push_back("OyaKimeClose");
}

// ---- Sage, month result and game end

bool FakeTable::SageAsk(const std::string& text) {
    calls.push_back("SageAsk " + text);
    // Unlike BaHyouziShow, an empty script is an error here, because every question needs an
    // answer.
    if (sageAnswers.empty()) throw std::logic_error("FakeTable: no scripted answer for " + text);
    const bool answer = sageAnswers.front();
    sageAnswers.pop_front();
    return answer;
}

void FakeTable::SageNotice(const std::string& text) {
    calls.push_back("SageNotice " + text);
}

// Closed with the one lower button the window shows.
MonthResultButton FakeTable::MonthResultShow(const MonthResultSheet& sheet) {
    calls.push_back("MonthResultShow " + sheet.caption);
    // The sheet is kept in monthResults before the button is chosen from lastMonth.
    monthResults.push_back(sheet);
    return sheet.lastMonth ? MonthResultButton::GameEnd : MonthResultButton::NextMonth;
}

bool FakeTable::GameResultShow(const GameResultSheet& sheet) {
    calls.push_back("GameResultShow");
    gameResults.push_back(sheet);
    // Gives false when no answer is scripted.
    if (recordRoomAnswers.empty()) return false;
    const bool answer = recordRoomAnswers.front();
    recordRoomAnswers.pop_front();
    return answer;
}

void FakeTable::RecordRoomShow() {
    calls.push_back("RecordRoomShow");
}

// ---- Hand combinations (teyaku)
void FakeTable::TeyakuFudaDraw(CardBox box, FudaCode card) {
    calls.push_back("TeyakuFudaDraw " + BoxName(box) + " " + std::to_string(card));
}

void FakeTable::TeyakuKoukaiShow(const TeyakuHyou& hyou) {
    calls.push_back("TeyakuKoukaiShow");
    // Both table-showing calls push onto teyakuHyous, so the order across the two kinds is kept.
    teyakuHyous.push_back(hyou);
}

void FakeTable::TeyakuFukikesiShow(const TeyakuHyou& hyou, const std::string& text,
                                   const std::string& title) {
    // The title goes before the text, separated by ": ".
    calls.push_back("TeyakuFukikesiShow " + title + ": " + text);
    teyakuHyous.push_back(hyou);
}

void FakeTable::TeyakuKoukaiUnload() {
    calls.push_back("TeyakuKoukaiUnload");
}
// ---- end of hand combinations

}  // namespace hana::test
