/*
 * Maps a card code to its point value: a few listed codes have fixed values, the rest follow their
 * rank in the month, and codes outside 0..47 score 0.
 */
#include "core/cards.h"

namespace hana {

std::int16_t FudaPoint(int code) {
    if (code < 0 || code >= kDeckSize) return 0;
    switch (code) {
        case 0:
        case 8:
        case 28:
        case 40:
        case 44:
            return 20;
        case 29:
        case 41:
            return 10;
        case 42:
            return 5;
        case 45:
            return 1;
        default:
            break;
    }
    // Example: code 13 has rank 1 and scores 5.
    switch (code % 4) {
        case 0:
            return 10;
        case 1:
            return 5;
        default:
            return 1;
    }
}

}  // namespace hana
