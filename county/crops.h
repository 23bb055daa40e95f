#pragma once

#include <string_view>

// Crops are numbered 1..7; every per-crop array holds crop c at position c - 1.
enum : int {
    crop_corn = 1,
    crop_soybeans = 2,
    crop_spring_wheat = 3,
    crop_canola = 4,
    crop_sunflower = 5,
    crop_barley = 6,
    crop_winter_wheat = 7,
};
inline constexpr int crop_count = 7;

// Name shown in the interface and used in stored value names ("Spring Wheat");
// empty outside 1..7.
std::string_view crop_display_name(int crop_number);

// Blank-free name of the diagnostic listings ("SpringWheat"); empty outside 1..7.
std::string_view crop_compact_name(int crop_number);

inline constexpr bool is_crop_number(int crop_number) {
    return crop_number >= 1 && crop_number <= crop_count;
}
