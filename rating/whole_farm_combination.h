#pragma once

#include "county/crops.h"

// A combination of whole-farm crops is named two ways: by its combination
// code, one decimal digit per crop (Corn 100000 ... Barley 1, so Corn and
// Soybeans are 110000), and by its pattern, one bit per crop in the same order
// (Corn 32 ... Barley 1), which the Test listing counts through 1..63.

inline constexpr int combination_pattern_count = 1 << whole_farm_crop_count; // patterns 0..63

// The digit a whole-farm crop adds to a combination code.
constexpr int combination_code_digit(int crop_number) {
    int digit = 1;
    for (int c = crop_number; c < whole_farm_crop_count; ++c)
        digit *= 10;
    return digit;
}

constexpr bool code_has_crop(int combination_code, int crop_number) {
    return (combination_code / combination_code_digit(crop_number)) % 10 == 1;
}

constexpr bool pattern_has_crop(int pattern, int crop_number) {
    return (pattern & (1 << (whole_farm_crop_count - crop_number))) != 0;
}
