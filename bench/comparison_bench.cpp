// The coverage comparison recomputes on every edit while its window is open:
// it must stay well under a millisecond for a full farm.

#include "bench_data.h"

#include "model/alert_sink.h"
#include "rating/coverage_comparison.h"
#include "rating/rate.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct six_crop_farm {
    reference_data data = bench_data::north_dakota_data(bench_data::minimum_rate::not_applied);
    policy_inputs inputs = bench_data::six_crop_inputs(data);
};

// Mean seconds of one whole-farm recompute, for the ratio.
double whole_farm_recompute_seconds(const policy_inputs& inputs, const reference_data& data) {
    constexpr int runs = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < runs; ++k)
        benchmark::DoNotOptimize(rate_whole_farm_results(inputs, data, silent_alert_sink::instance()));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Six crops of seven units: every offered level under units and enterprise,
// and the whole farm at five levels. "x_whole_farm" is its time over one
// whole-farm recompute.
void coverage_comparison_6_crops_7_units(benchmark::State& state) {
    six_crop_farm farm;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(compare_coverage(farm.inputs, farm.data));
    const double per_comparison =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["x_whole_farm"] = per_comparison / whole_farm_recompute_seconds(farm.inputs, farm.data);
}
BENCHMARK(coverage_comparison_6_crops_7_units)->Unit(benchmark::kMicrosecond);

} // namespace
