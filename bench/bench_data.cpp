#include "bench_data.h"

#include "county/state_table.h"
#include "model/farm_policy.h"

#include <cstdint>
#include <string>

namespace bench_data {

namespace {

// Small made-up coefficients in [-0.05, 0.05) from a fixed sequence, so every
// X term contributes and every product is rounded as in real use.
class coefficient_sequence {
public:
    float next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<float>(static_cast<int>((state_ >> 8) % 100000u) - 50000) / 1000000.0f;
    }

private:
    std::uint32_t state_ = 20020101u;
};

coefficient_table made_up_table(int rows, int columns, coefficient_sequence& sequence) {
    coefficient_table table{rows, columns, {}};
    table.values.reserve(static_cast<std::size_t>(rows * columns));
    for (int i = 0; i < rows * columns; ++i)
        table.values.push_back(sequence.next());
    return table;
}

} // namespace

reference_data north_dakota_data() {
    reference_data data;
    const rated_state& state = *find_rated_state(north_dakota);
    const std::size_t slot = static_cast<std::size_t>(state_slot(north_dakota));
    for (int row = 0; row < state.county_count; ++row) {
        county_record county;
        county.county_fips = 2 * row + 1;
        county.name = "County " + std::to_string(county.county_fips);
        county.county_yield = {90.0f, 30.0f, 45.0f, 1200.0f, 1300.0f, 55.0f, 0.0f};
        data.counties[slot].push_back(county);
    }
    coefficient_sequence sequence;
    data.single_crop[slot] = made_up_table(single_crop_x_count, state.single_crop_columns, sequence);
    data.whole_farm[slot] = made_up_table(whole_farm_x_count, state.whole_farm_columns, sequence);
    return data;
}

void load_six_crop_policy(farm_policy& policy) {
    policy.state_fips = north_dakota;
    policy.county_fips = bench_county;
    policy.refresh_county_values();
    policy.whole_farm_coverage_level = 75;
    for (int crop = 1; crop <= 6; ++crop) {
        policy.price[static_cast<std::size_t>(crop - 1)] = 2.0 + crop;
        for (int k = 0; k < 7; ++k) {
            insurance_unit& unit = policy.units(crop).add();
            unit.optional_unit = k % 2 == 1;
            unit.acres = 80.0 + 20.0 * k;
            unit.share = k % 3 == 0 ? 1.0 : 0.5;
            unit.aph_yield = policy.county_yield[static_cast<std::size_t>(crop - 1)] * (0.9 + 0.05 * k);
            unit.county_yield = policy.county_yield[static_cast<std::size_t>(crop - 1)];
            unit.aph_rate = 0.04 + 0.005 * k;
        }
    }
}

} // namespace bench_data
