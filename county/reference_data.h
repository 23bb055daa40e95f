#pragma once

#include "county/county_row_index.h"
#include "county/crops.h"
#include "county/state_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One county of a state's table, in the layout the county file supplies.
struct county_record {
    std::int32_t county_fips = 0;           // in the state's code form
    std::string name;                       // at most 17 characters
    per_crop<float> county_yield{};         // 0 = not offered
    std::uint8_t region_flag = 0;           // MN: 1 southern; SD: 1 eastern
    per_crop<std::uint8_t> high_coverage{}; // 1 = 80% and 85% offered
};

// A regression coefficient table: `rows` X indexes times `columns`, row-major,
// 4-byte floats widened when read. An absent table has no columns.
struct coefficient_table {
    int rows = 0;
    int columns = 0;
    std::vector<float> values;

    bool present() const { return columns > 0; }
    // 0.0 outside the table.
    double at(int row, int column) const {
        if (row < 0 || row >= rows || column < 0 || column >= columns)
            return 0.0;
        const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                  static_cast<std::size_t>(column);
        return index < values.size() ? static_cast<double>(values[index]) : 0.0;
    }
    // Rows 0.. of a column into `out`, as at() reads them; entries the table
    // lacks are left as they are.
    void read_column(int column, std::span<double> out) const;
};

// Everything the system knows about places and rating coefficients. The
// program's own tables are built in (builtin_reference_data); tests and the
// command-line tool's --data option supply others.
struct reference_data {
    std::array<std::vector<county_record>, rated_state_count> counties; // by state slot
    std::array<coefficient_table, rated_state_count> single_crop;       // by slot: 15 rows
    std::array<coefficient_table, rated_state_count> whole_farm; // by slot of the owning state: 330 rows

    // The single-crop table of a state; null when the state is not rated or
    // its table was not supplied.
    const coefficient_table* single_crop_table(int state_fips) const;
    // The whole-farm table of a state (Indiana reads Illinois's, Tennessee
    // Kentucky's); null when none was supplied.
    const coefficient_table* whole_farm_table(int state_fips) const;
    // Counties of a state whose record carries at least one nonzero yield.
    int counties_with_yields(int state_fips) const;

    // Rows of the counties by code, for the county lookups.
    county_row_index county_rows;
};

// The tables built into the program from data/*.tsv.
const reference_data& builtin_reference_data();
