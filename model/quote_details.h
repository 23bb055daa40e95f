#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The details with their keys (and printed labels) in the order they print.
struct quote_detail_field {
    std::string_view key;
    std::string quote_details::*member;
};
inline constexpr std::array<quote_detail_field, 5> quote_detail_fields{{
    {"Insured", &quote_details::insured},
    {"Farm", &quote_details::farm},
    {"Agent", &quote_details::agent},
    {"Agency", &quote_details::agency},
    {"Crop Year", &quote_details::crop_year},
}};
