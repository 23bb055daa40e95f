#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Who a quote is for and who hands it over. Scenario files keep them in a
// group of their own so the remembered settings stay as they are; an empty
// detail is absent and is left off the quote.
struct quote_details {
    std::string insured;
    std::string farm;
    std::string agent;
    std::string agency;
    std::string crop_year;

    bool operator==(const quote_details&) const = default;
    bool empty() const { return *this == quote_details{}; }
};

inline constexpr const char* quote_section = "Quote";

// The details with their keys (and printed labels) in the order they print,
// and the most characters each keeps: a detail fits its line of the quote
// at full type on Letter and A4, however wide its letters ("W" after "W").
struct quote_detail_field {
    std::string_view key;
    std::string quote_details::*member;
    std::size_t max_length;
};
inline constexpr std::array<quote_detail_field, 5> quote_detail_fields{{
    {"Insured", &quote_details::insured, 50},
    {"Farm", &quote_details::farm, 50},
    {"Agent", &quote_details::agent, 50},
    {"Agency", &quote_details::agency, 50},
    {"Crop Year", &quote_details::crop_year, 20},
}};

// Cuts each detail longer than its field's most to that many characters
// (UTF-8 code points; a byte that is not UTF-8 counts as one); a line for each
// detail cut, naming it and the length kept.
std::vector<std::string> fit_quote_details(quote_details& details);
