// Rating is recomputed on every keystroke of a page: these are the figures
// that keep the pages responsive.

#include "bench_data.h"

#include "model/farm_policy.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_listings.h"
#include "rating/whole_farm_results.h"

#include <benchmark/benchmark.h>

namespace {

struct six_crop_farm {
    reference_data data = bench_data::north_dakota_data();
    farm_policy policy{data};
    six_crop_farm() { bench_data::load_six_crop_policy(policy); }
};

void premium_rate_of_unit(benchmark::State& state) {
    six_crop_farm farm;
    const insurance_unit& unit = *farm.policy.units(1).head();
    for (auto _ : state)
        benchmark::DoNotOptimize(farm.policy.premium_rate_of_unit(1, unit));
}
BENCHMARK(premium_rate_of_unit);

void crop_page_results_7_units(benchmark::State& state) {
    six_crop_farm farm;
    for (auto _ : state)
        benchmark::DoNotOptimize(compute_crop_page_results(farm.policy, 1));
}
BENCHMARK(crop_page_results_7_units);

void whole_farm_results_6_crops_7_units(benchmark::State& state) {
    six_crop_farm farm;
    for (auto _ : state)
        benchmark::DoNotOptimize(farm.policy.compute_whole_farm_results());
}
BENCHMARK(whole_farm_results_6_crops_7_units)->Unit(benchmark::kMicrosecond);

void test_text_patterns_1_to_63(benchmark::State& state) {
    six_crop_farm farm;
    for (auto _ : state)
        benchmark::DoNotOptimize(combination_test_text(farm.policy, 1, 63));
}
BENCHMARK(test_text_patterns_1_to_63)->Unit(benchmark::kMillisecond);

} // namespace
