#include "county/crops.h"

#include <array>

namespace {
constexpr std::array<std::string_view, crop_count> display_names{
    "Corn", "Soybeans", "Spring Wheat", "Canola", "Sunflower", "Barley", "Winter Wheat"};
constexpr std::array<std::string_view, crop_count> compact_names{
    "Corn", "Soybeans", "SpringWheat", "Canola", "Sunflower", "Barley", "WinterWheat"};
} // namespace

std::string_view crop_display_name(int crop_number) {
    return is_crop_number(crop_number) ? display_names[crop_number - 1] : std::string_view{};
}

std::string_view crop_compact_name(int crop_number) {
    return is_crop_number(crop_number) ? compact_names[crop_number - 1] : std::string_view{};
}
