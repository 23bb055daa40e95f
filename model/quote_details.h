#pragma once

#include "county/crops.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class profile_store;

// Who a quote is for, who hands it over and what the farmer buys. Scenario
// files keep them in a group of their own so the remembered settings stay as
// they are; an empty detail is absent (a printed one is left off the quote, a
// choice takes its default). Every value is kept as written, so a file's
// value the program does not know is saved back as it stood.
struct quote_details {
    std::string insured;
    std::string farm;
    std::string agent;
    std::string agency;
    std::string crop_year;
    // What the farmer buys for each crop: "Units" or "Enterprise Unit".
    per_crop<std::string> structure;
    // "Yes": the crops the whole-farm unit can hold are bought as that unit.
    std::string whole_farm;
    // "Yes": the quote prints what each bought structure pays at three
    // harvest prices by three yields.
    std::string what_if_grid;

    bool operator==(const quote_details&) const = default;
    bool empty() const { return *this == quote_details{}; }
};

inline constexpr const char* quote_section = "Quote";

// The values a choice may hold, as the file writes them; the first is the default.
inline constexpr std::array<std::string_view, 2> structure_choices{"Units", "Enterprise Unit"};
inline constexpr std::array<std::string_view, 2> no_yes_choices{"No", "Yes"};

// The details with their keys (and printed labels) in the order they print,
// and the most characters each keeps: a detail fits its line of the quote
// at full type on Letter and A4, however wide its letters ("W" after "W").
// A choice is not printed as written: the quote says what it buys.
struct quote_detail_field {
    std::string_view key; // a per-crop key has "%s" where the crop's name goes
    std::string quote_details::*member = nullptr;
    std::size_t max_length = 0;
    per_crop<std::string> quote_details::*per_crop_member = nullptr;
    std::span<const std::string_view> choices{}; // empty: a free text
    // Kept in the application's own settings and filled into every new quote.
    bool remembered = false;
    // What a choice the program does not know leaves the quote without.
    std::string_view unknown_effect{};

    bool per_crop_key() const { return per_crop_member != nullptr; }
    bool choice() const { return !choices.empty(); }
};
inline constexpr std::array<quote_detail_field, 8> quote_detail_fields{{
    {"Insured", &quote_details::insured, 50},
    {"Farm", &quote_details::farm, 50},
    {"Agent", &quote_details::agent, 50, nullptr, {}, true},
    {"Agency", &quote_details::agency, 50, nullptr, {}, true},
    {"Crop Year", &quote_details::crop_year, 20},
    {"%s Structure", nullptr, 0, &quote_details::structure, structure_choices, false,
     "the quote shows nothing bought"},
    {"Whole Farm Unit", &quote_details::whole_farm, 0, nullptr, no_yes_choices, false,
     "the quote shows nothing bought"},
    {"What-If Grid", &quote_details::what_if_grid, 0, nullptr, no_yes_choices, false,
     "the quote prints no what-if grid"},
}};

// The key's name for a crop ("Corn Structure"), or as it stands.
std::string quote_key_name(const quote_detail_field& field, int crop_number = 0);

// Every value in file order; `crop_number` is 0 but for a per-crop key.
void for_each_quote_value(const std::function<void(const quote_detail_field&, int crop_number)>& visit);

std::string& quote_value(quote_details& details, const quote_detail_field& field, int crop_number = 0);
const std::string& quote_value(const quote_details& details, const quote_detail_field& field,
                               int crop_number = 0);

// Cuts each free text longer than its field's most to that many characters
// (UTF-8 code points; a byte that is not UTF-8 counts as one); a line for each
// detail cut, naming it and the length kept.
std::vector<std::string> fit_quote_details(quote_details& details);

// A line for each choice written as the program does not know it; the value
// is kept as written and buys nothing until it is chosen again.
std::vector<std::string> unknown_quote_choices(const quote_details& details);

// True when the quote prints the what-if grid: only "Yes", so a value the
// program does not know prints none.
bool what_if_grid_printed(const quote_details& details);

// What the farmer buys for a crop.
enum class bought_structure { units, enterprise_unit, whole_farm };

// The whole-farm unit when it is chosen and the crop can be in it, else the
// crop's own choice; the units when nothing is written. None while a value
// it rests on is one the program does not know.
std::optional<bought_structure> bought_structure_of(const quote_details& details, int crop_number);

// The details the application remembers (Agent, Agency): written to its own
// settings, and read into a new quote.
void remember_quote_details(const quote_details& details, profile_store& settings);
void recall_quote_details(quote_details& details, profile_store& settings);
