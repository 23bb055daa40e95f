#pragma once

#include "county/state_table.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

struct county_record;

// The row of a county code in each state's county list, sorted by code and
// built on a state's first lookup, so a lookup is a binary search rather than
// a scan. The tables do not change once loaded; should a list still grow or
// shrink, its index is built afresh, a found row is checked against the list
// and a code the index lacks is looked for in the list itself.
class county_row_index {
public:
    county_row_index() = default;
    // A copy builds its own index when it is first asked.
    county_row_index(const county_row_index&) {}
    county_row_index& operator=(const county_row_index&);

    // The first row of `counties` (the list of state slot `slot`) holding
    // the code, or -1.
    int find(int slot, const std::vector<county_record>& counties, int county_fips) const;

private:
    struct state_index {
        bool built = false;
        std::size_t rows = 0;
        std::vector<std::pair<std::int32_t, int>> rows_by_code; // (code, first row), by code
    };
    mutable std::mutex mutex_;
    mutable std::array<state_index, rated_state_count> states_;
};
