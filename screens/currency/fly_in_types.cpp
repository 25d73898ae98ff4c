/*
 * Turns a granted amount into a number of flying pieces through rising steps checked from the
 * lowest, so zero and negative values fall in the first step and give 3.
 */
#include "screens/currency/fly_in_types.h"

namespace quillet {

int CurrencyPieceCount(int value) {
    if (value <= 10) return 3;
    if (value <= 50) return 5;
    if (value <= 100) return 7;
    if (value <= 300) return 9;
    if (value <= 500) return 11;
    if (value <= 1000) return 13;
    return 20;
}

int PicturePieceCount(int value) {
    if (value <= 10) return 3;
    if (value <= 50) return 5;
    if (value <= 100) return 10;
    if (value <= 150) return 15;
    if (value <= 200) return 20;
    if (value > 250 && value <= 300) return 25;
    return 30;
}

}  // namespace quillet
