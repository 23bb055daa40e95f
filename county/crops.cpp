/*
 * Maps a crop number to its interface name, compact name or yield unit, read from constant tables
 * laid out in crop order. Each lookup checks for 1..7 before indexing, since per_crop's indexing
 * only asserts, and returns an empty view for any other number.
 */
#include "county/crops.h"

namespace {
constexpr per_crop<std::string_view> display_names{
    {"Corn", "Soybeans", "Spring Wheat", "Canola", "Sunflower", "Barley", "Winter Wheat"}};
constexpr per_crop<std::string_view> compact_names{
    {"Corn", "Soybeans", "SpringWheat", "Canola", "Sunflower", "Barley", "WinterWheat"}};
// Canola and sunflower are sold by the pound, the rest by the bushel.
constexpr per_crop<std::string_view> yield_units{{"bu", "bu", "bu", "lb", "lb", "bu", "bu"}};
} // namespace

std::string_view crop_display_name(int crop_number) {
    return is_crop_number(crop_number) ? display_names[crop_number] : std::string_view{};
}

std::string_view crop_compact_name(int crop_number) {
    return is_crop_number(crop_number) ? compact_names[crop_number] : std::string_view{};
}

std::string_view crop_yield_unit(int crop_number) {
    return is_crop_number(crop_number) ? yield_units[crop_number] : std::string_view{};
}
