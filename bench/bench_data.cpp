#include "bench_data.h"

#include "county/county_lookup.h"
#include "county/state_table.h"
#include "model/farm_policy.h"

#include <cstdint>
#include <string>

namespace bench_data {

namespace {

// Small made-up terms in [-scale, scale) from a fixed sequence.
class coefficient_sequence {
public:
    float next(float scale) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<float>(static_cast<int>((state_ >> 8) % 100000u) - 50000) / 50000.0f * scale;
    }

private:
    std::uint32_t state_ = 20020101u;
};

coefficient_table made_up_table(int rows, int columns, float intercept, float scale,
                                coefficient_sequence& sequence) {
    coefficient_table table{rows, columns, {}};
    table.values.reserve(static_cast<std::size_t>(rows * columns));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            table.values.push_back(row == 0 ? intercept : sequence.next(scale));
    return table;
}

} // namespace

reference_data north_dakota_data(minimum_rate rule) {
    reference_data data;
    const rated_state& state = *find_rated_state(north_dakota);
    const std::size_t slot = static_cast<std::size_t>(state_slot(north_dakota));
    for (int row = 0; row < state.county_count; ++row) {
        county_record county;
        county.county_fips = 2 * row + 1;
        county.name = "County " + std::to_string(county.county_fips);
        county.county_yield = {{90.0f, 30.0f, 45.0f, 1200.0f, 1300.0f, 55.0f, 0.0f}};
        data.counties[slot].push_back(county);
    }
    coefficient_sequence sequence;
    data.single_crop[slot] =
        made_up_table(single_crop_x_count, state.single_crop_columns, 0.05f, 0.002f, sequence);
    const float whole_farm_intercept = rule == minimum_rate::applied ? 0.005f : 0.035f;
    data.whole_farm[slot] =
        made_up_table(whole_farm_x_count, state.whole_farm_columns, whole_farm_intercept, 0.00002f, sequence);
    return data;
}

policy_inputs six_crop_inputs(const reference_data& data, int variant) {
    static constexpr int coverage_levels[] = {65, 70, 75, 80, 85};
    const county_values county = lookup_county_values(data, north_dakota, bench_county);
    policy_inputs inputs;
    inputs.state_fips = north_dakota;
    inputs.county_fips = bench_county;
    inputs.whole_farm_coverage_level = coverage_levels[variant % 5];
    inputs.harvest_guarantee_whole_farm = variant % 7 == 3;
    for (const int crop : whole_farm_crops()) {
        inputs.price[crop] = 2.0 + crop + 0.01 * variant;
        inputs.coverage_level[crop] = coverage_levels[(variant + crop) % 5];
        inputs.enterprise_coverage_level[crop] = coverage_levels[(variant + 2 * crop) % 5];
        inputs.sections[crop] = 1 + (variant + crop) % 4;
        for (int k = 0; k < farm_policy::max_units_per_crop; ++k) {
            insurance_unit& unit = inputs.units(crop).add();
            unit.optional_unit = (k + variant) % 2 == 1;
            unit.acres = 80.0 + 20.0 * k + 3.0 * variant;
            unit.share = (k + variant) % 3 == 0 ? 1.0 : 0.5;
            unit.county_yield = county.county_yield[crop];
            unit.aph_yield = unit.county_yield * (0.9 + 0.05 * k + 0.002 * variant);
            unit.aph_rate = 0.04 + 0.005 * k + 0.0005 * variant;
        }
    }
    return inputs;
}

std::vector<policy_inputs> farm_rotation(const reference_data& data, int count) {
    std::vector<policy_inputs> farms;
    farms.reserve(static_cast<std::size_t>(count));
    for (int variant = 0; variant < count; ++variant)
        farms.push_back(six_crop_inputs(data, variant));
    return farms;
}

} // namespace bench_data
