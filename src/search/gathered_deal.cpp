#include "search/gathered_deal.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/card_array.h"
#include "search/search_random.h"

namespace hana {

namespace {

constexpr int kFieldFirst = 21;
constexpr int kYamaFirst = 27;
// The light shuffle's chance and its swaps, as the deal draws them.
constexpr double kLightChance = 0.25;
constexpr int kFewestSwaps = 5;
constexpr int kMostSwaps = 20;
constexpr int kTries = 16;
// When the card the gathering put at b was dealt at a, how often b holds the card the
// gathering put at a (one swap moved both), by the number of swaps from kFewestSwaps on.
// Simulated with the deal's own swaps, 20,000 shuffles a count.
constexpr std::array<double, kMostSwaps - kFewestSwaps + 1> kPartner{
    0.775, 0.728, 0.685, 0.643, 0.603, 0.565, 0.531, 0.497,
    0.469, 0.439, 0.413, 0.389, 0.364, 0.341, 0.321, 0.303};

// A hand sorted as dealt tells only that its cards were dealt among its seven positions.
bool SortedSeat(const Game& game, int p) {
    return p == 0 && game.SortTefuda;
}

}  // namespace

GatheredDeal::GatheredDeal(const SeatView& view, const HistoryModel& model)
    : view_(view), model_(model) {
    const Game& g = view.game;
    if (!g.Log.Gathered() || !model.Usable()) return;
    gathered_ = *g.Log.Gathered();
    FudaSet all = 0;
    for (int i = 0; i < kDeckSize; ++i) {
        if (gathered_[i] < 0 || gathered_[i] >= kDeckSize) return;
        placeOf_[gathered_[i]] = i;
        all |= FudaBit(gathered_[i]);
    }
    if (all != FudaSet{0xFFFFFFFFFFFF}) return;

    // Where each card the seat has seen was dealt.
    std::vector<Place> seen;
    for (int p = 0; p < kPlayers; ++p) {
        const auto& hand = model.DealtHand(p);
        const int first = p * kTefudaSlots;
        const bool sorted = SortedSeat(g, p);
        for (int s = 0; s < kTefudaSlots; ++s) {
            const Place place{kNoFuda, sorted ? first : first + s,
                              sorted ? first + kTefudaSlots - 1 : first + s};
            if (hand[s] >= 0 && hand[s] < kDeckSize) {
                seen.push_back(place);
                seen.back().card = hand[s];
            } else if (hand[s] == kHiddenFuda && p != view.seat) {
                hiddenPlaces_.push_back(place);
            }
        }
    }
    for (FudaSet f = model.DealtField(); f; f &= f - 1)
        seen.push_back({static_cast<FudaCode>(std::countr_zero(f)), kFieldFirst, kFieldFirst + 5});
    int turned = 0;
    for (const MonthLogEntry& e : g.Log.Entries()) {
        if (e.kind != MonthLogKind::YamafudaTurn) continue;
        const int at = kDeckSize - 1 - turned++;
        seen.push_back({e.card, at, at});
    }
    if (view.inPlay != kNoFuda) {
        const int at = kDeckSize - 1 - turned;
        seen.push_back({view.inPlay, at, at});
    }
    for (int i = 0; i < g.YamaCount && i < kYamaSlots; ++i)
        if (g.YamafudaCode[i] == kHiddenFuda)
            hiddenPlaces_.push_back({kNoFuda, kYamaFirst + i, kYamaFirst + i});

    // Every cut and number of swaps, weighed by what was seen against a full shuffle.
    double maxLog = -1e300;
    std::vector<double> logs;
    for (const Place& s : seen)
        if (s.first == s.last) exactSeen_.push_back(s);
    for (int swaps = kFewestSwaps; swaps <= kMostSwaps; ++swaps) {
        // A position keeps its card when neither end of any swap falls on it.
        const double stay = std::pow(47.0 / 48.0, 2.0 * swaps);
        for (int cut = 0; cut < kDeckSize; ++cut) {
            double log = 0;
            for (const Place& s : seen) {
                const int at = (placeOf_[s.card] - cut + kDeckSize) % kDeckSize;
                const int width = s.last - s.first + 1;
                const bool there = at >= s.first && at <= s.last;
                log += std::log((there ? stay * kDeckSize / width : 0.0) + (1 - stay));
            }
            cuts_.push_back({cut, swaps, stay, 0});
            logs.push_back(log);
            maxLog = std::max(maxLog, log);
        }
    }
    for (std::size_t i = 0; i < cuts_.size(); ++i) {
        cuts_[i].weight = std::exp(logs[i] - maxLog);
        totalWeight_ += cuts_[i].weight;
    }
    // Light against full: the mean likelihood ratio over the equally likely cuts and swaps.
    const double meanLog = maxLog + std::log(totalWeight_ / cuts_.size());
    const double odds = kLightChance / (1 - kLightChance) * std::exp(std::min(meanLog, 700.0));
    lightShare_ = odds / (1 + odds);
}

bool GatheredDeal::Deal(std::uint64_t& state, Game& deal) const {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!Draw(state, deal)) continue;
        double misfit = 0;
        for (int p = 0; p < kPlayers; ++p)
            if (p != view_.seat && model_.HiddenSlots(p) != 0)
                misfit += model_.Misfit(p, deal.Players[p].Tefuda);
        if (misfit == 0 || SearchUniform(state) < std::exp(-misfit)) return true;
    }
    return false;
}

bool GatheredDeal::Draw(std::uint64_t& state, Game& deal) const {
    if (lightShare_ <= 0 || cuts_.empty()) return false;
    double pick = SearchUniform(state) * totalWeight_;
    const Cut* chosen = &cuts_.back();
    for (const Cut& c : cuts_) {
        if (pick < c.weight) {
            chosen = &c;
            break;
        }
        pick -= c.weight;
    }
    // A hidden place's own gathered card, if nobody has seen it, is still there as often
    // as the swaps leave a card alone, against its lying in any other hidden place.
    const double hidden = static_cast<double>(hiddenPlaces_.size());
    const double keep = chosen->stay / (chosen->stay + (1 - chosen->stay) * hidden / kDeckSize);

    // A card seen where the gathering did not put it was swapped there; its partner in
    // that swap, the card the gathering put where it was seen, lies where it came from.
    std::array<FudaCode, kDeckSize> partner;
    partner.fill(kNoFuda);
    for (const Place& s : exactSeen_) {
        const int from = (placeOf_[s.card] - chosen->cut + kDeckSize) % kDeckSize;
        if (from != s.first) partner[from] = gathered_[(s.first + chosen->cut) % kDeckSize];
    }
    const double partnerStays = kPartner[chosen->swaps - kFewestSwaps];

    deal = view_.game;
    FudaSet free = UnseenCards(view_);
    std::vector<FudaCode*> open;
    for (const Place& place : hiddenPlaces_) {
        FudaCode* slot = nullptr;
        const int p = place.first / kTefudaSlots;
        if (place.first >= kYamaFirst) {
            slot = &deal.YamafudaCode[place.first - kYamaFirst];
        } else if (!SortedSeat(view_.game, p)) {
            slot = &deal.Players[p].Tefuda[place.first % kTefudaSlots];
        } else {
            // A sorted hand's hidden slots take the block's cards in turn.
            for (FudaCode& card : deal.Players[p].Tefuda) {
                if (card == kHiddenFuda) {
                    slot = &card;
                    break;
                }
            }
        }
        // The cards the gathering put in the place's positions; the first still free.
        FudaCode kept = kNoFuda;
        if (place.first == place.last) {
            const FudaCode card = partner[place.first];
            if (card != kNoFuda && (free & FudaBit(card)) && SearchUniform(state) < partnerStays)
                kept = card;
        }
        for (int at = place.first; at <= place.last && kept == kNoFuda; ++at) {
            const FudaCode card = gathered_[(at + chosen->cut) % kDeckSize];
            if ((free & FudaBit(card)) && SearchUniform(state) < keep) kept = card;
        }
        if (kept != kNoFuda) {
            *slot = kept;
            free &= ~FudaBit(kept);
        } else {
            *slot = kNoFuda - 1;  // filled below
            open.push_back(slot);
        }
    }
    std::vector<FudaCode> rest;
    for (FudaSet f = free; f; f &= f - 1)
        rest.push_back(static_cast<FudaCode>(std::countr_zero(f)));
    if (rest.size() != open.size()) return false;
    for (std::size_t i = rest.size(); i > 1; --i) {
        const std::size_t j = SearchBelow(state, static_cast<std::uint32_t>(i));
        std::swap(rest[i - 1], rest[j]);
    }
    for (std::size_t i = 0; i < open.size(); ++i) *open[i] = rest[i];
    return true;
}

}  // namespace hana
