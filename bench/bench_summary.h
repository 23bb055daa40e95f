#pragma once

#include <string_view>

// Names the summary at the end of a run reads its ratios from.
namespace bench_summary {

inline constexpr std::string_view floor_name = "floor_510_rounded_multiply_adds";
inline constexpr std::string_view whole_farm_recompute_name = "whole_farm_recompute";
inline constexpr std::string_view whole_farm_page_name = "whole_farm_page_recompute";
inline constexpr std::string_view crop_page_name = "crop_page_recompute";
// The pages as the desktop rates them on an edit: the input check first.
inline constexpr std::string_view checked_whole_farm_page_name = "checked_whole_farm_page";
inline constexpr std::string_view checked_crop_page_name = "checked_crop_page";
inline constexpr std::string_view comparison_name = "coverage_comparison_6_crops_7_units";
inline constexpr std::string_view batch_farm_name = "batch_per_farm";
inline constexpr std::string_view test_text_name = "test_text_patterns_1_to_63";
inline constexpr std::string_view tool_help_name = "tool/help";
inline constexpr std::string_view tool_crop_name = "tool/crop_1";
inline constexpr std::string_view tool_data_crop_name = "tool/data_crop_1";

} // namespace bench_summary
