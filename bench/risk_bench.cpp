// What coverage buys is recomputed with the comparison while its window is
// open: the whole comparison and its payment figures at 10,000 draws should
// stay well under 50 ms for a full farm.

#include "bench_data.h"

#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"

#include <benchmark/benchmark.h>

namespace {

// Six crops of seven units, every cell of the comparison priced on one set
// of 10,000 seasons (48 correlated normals each).
void coverage_risk_6_crops_7_units_10000_draws(benchmark::State& state) {
    const reference_data data = bench_data::north_dakota_data(bench_data::minimum_rate::not_applied);
    const policy_inputs inputs = bench_data::six_crop_inputs(data);
    const risk_assumptions assumptions;
    for (auto _ : state) {
        const coverage_comparison comparison = compare_coverage(inputs, data);
        benchmark::DoNotOptimize(
            assess_coverage_risk(inputs, data, assumptions, comparison_records(comparison)));
    }
}
BENCHMARK(coverage_risk_6_crops_7_units_10000_draws)->Unit(benchmark::kMillisecond);

} // namespace
