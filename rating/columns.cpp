/*
 * Maps a state, its region, a crop or a combination code, and the Harvest Guarantee Option to a
 * column of the state's B-value tables, and reads coefficients from those tables. A single-crop
 * column is the state's base column for the crop, plus the region's offset, plus 1 with the
 * option. A whole-farm column depends on the state's whole_farm_scheme, and each scheme's columns
 * come in pairs: the column without the option, then the next one with it. The overloads that take
 * a FIPS code look up the state row and region row, then forward to the overloads that take rows.
 * Value readers return 0 when there is no table.
 */
#include "rating/columns.h"

#include "county/reference_data.h"
#include "rating/whole_farm_combination.h"

#include <array>
#include <bit>

namespace {

constexpr int none = -1;

// Columns of the four combinations rated in Iowa and in each region block of
// Minnesota and South Dakota; `block` is 0 or 8.
int four_combination_column(int code, int block) {
    // Each combination has a column pair. For example, code 110000 in block 8 gives column 10, or
    // 11 with the option.
    switch (code) {
    case 111000:
        return block + 0;
    case 110000:
        return block + 2;
    case 101000:
        return block + 4;
    case 11000:
        return block + 6;
    default:
        return none;
    }
}

// Idaho's columns carry no region offset; only these four codes have a column.
int idaho_column(int code) {
    switch (code) {
    case 1100:
        return 0;
    case 1001:
        return 2;
    case 101:
        return 4;
    case 1101:
        return 6;
    default:
        return none;
    }
}

// The six decimal digits of a code (each 0 or 1) read as a binary number, or
// -1 when a digit is neither.
int code_bits(int code) {
    if (code < 0)
        return none;
    int bits = 0;
    // Reads the lowest decimal place first, so place k becomes bit k. For example, 110000 has 1s
    // in places 4 and 5, which gives 16 + 32 = 48.
    for (int place = 0; place < whole_farm_crop_count; ++place) {
        const int digit = code % 10;
        if (digit > 1)
            return none;
        bits |= digit << place;
        code /= 10;
    }
    // Digits left over after all the crop places mean the code is longer than the crops allow, so
    // it is rejected.
    return code == 0 ? bits : none;
}

// North Dakota gives every combination of two or more crops a column pair,
// in descending order of the combination read as a binary number.
constexpr std::array<int, combination_pattern_count> north_dakota_columns = [] {
    // Built at compile time. An index with fewer than two bits set is not a combination and gets
    // none. Any other index gets twice the number of higher indexes that have at least two bits,
    // so the highest such index gets column 0, the next one 2, and so on.
    std::array<int, combination_pattern_count> columns{};
    for (int bits = 0; bits < combination_pattern_count; ++bits) {
        if (std::popcount(static_cast<unsigned>(bits)) < 2) {
            columns[static_cast<std::size_t>(bits)] = none;
            continue;
        }
        int greater = 0;
        for (int other = bits + 1; other < combination_pattern_count; ++other)
            if (std::popcount(static_cast<unsigned>(other)) >= 2)
                ++greater;
        columns[static_cast<std::size_t>(bits)] = 2 * greater;
    }
    return columns;
}();

int north_dakota_column(int code) {
    const int bits = code_bits(code);
    // An invalid code (a digit above 1, or too many digits) gives none before the table is
    // indexed.
    return bits == none ? none : north_dakota_columns[static_cast<std::size_t>(bits)];
}

} // namespace

int b_value_column(int state_fips, region area, int crop_number, bool harvest_guarantee_option) {
    const rated_state* state = find_rated_state(state_fips);
    // region_of is only reached when the state exists. With no state, the row overload returns
    // no_column.
    return b_value_column(state, state ? &region_of(*state, area) : nullptr, crop_number,
                          harvest_guarantee_option);
}

int whole_farm_column(int state_fips, region area, int combination_code, bool harvest_guarantee_option) {
    const rated_state* state = find_rated_state(state_fips);
    return whole_farm_column(state, state ? &region_of(*state, area) : nullptr, combination_code,
                             harvest_guarantee_option);
}

int b_value_column(const rated_state* state, const rating_region* area, int crop_number,
                   bool harvest_guarantee_option) {
    // Checks the crop number before base_columns is indexed by it.
    if (!is_crop_number(crop_number) || state == nullptr)
        return no_column;
    // When `state` is set, `area` must also be set, because its offset is read below.
    int column = state->base_columns[crop_number];
    if (column == no_column)
        return no_column;
    // For example, base column 4 with a region offset of 2 and the option gives column 7.
    column += area->single_crop_offset;
    if (harvest_guarantee_option)
        column += 1;
    return column;
}

int whole_farm_column(const rated_state* state, const rating_region* area, int combination_code,
                      bool harvest_guarantee_option) {
    if (state == nullptr)
        return none;
    int column = none;
    // The scheme decides which codes have a column; any code it does not know gives none.
    switch (state->whole_farm) {
    case whole_farm_scheme::corn_and_soybeans:
        // Corn and soybeans alone, in column 0 (or 1 with the option).
        column = combination_code == 110000 ? 0 : none;
        break;
    case whole_farm_scheme::four_combinations:
        column = four_combination_column(combination_code, area->whole_farm_offset);
        break;
    case whole_farm_scheme::idaho:
        column = idaho_column(combination_code);
        break;
    case whole_farm_scheme::every_combination:
        column = north_dakota_column(combination_code);
        break;
    case whole_farm_scheme::none:
        break;
    }
    // The option adds 1 only to a column that was found, so none stays -1.
    if (column != none && harvest_guarantee_option)
        column += 1;
    return column;
}

int whole_farm_combination_code(const per_crop<bool>& in_whole_farm) {
    int code = 0;
    // Sums one decimal digit per crop that is in the unit, the same way combination_codes builds
    // its codes.
    for (const int crop : whole_farm_crops())
        if (in_whole_farm[crop])
            code += combination_code_digit(crop);
    return code;
}

double single_crop_b_value(const reference_data& data, int state_fips, int x_index, int column) {
    return b_value_in(data.single_crop_table(state_fips), x_index, column);
}

double whole_farm_b_value(const reference_data& data, int state_fips, int x_index, int column) {
    return b_value_in(data.whole_farm_table(state_fips), x_index, column);
}

double b_value_in(const coefficient_table* table, int x_index, int column) {
    // A missing table reads as 0.0 rather than failing.
    return table != nullptr ? table->at(x_index, column) : 0.0;
}
