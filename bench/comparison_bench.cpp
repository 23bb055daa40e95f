// The coverage comparison recomputes on every edit while its window is open:
// it must stay well under a millisecond for a full farm.

#include "bench_data.h"
#include "bench_summary.h"

#include "rating/coverage_comparison.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct six_crop_farm {
    reference_data data = bench_data::north_dakota_data(bench_data::minimum_rate::not_applied);
    policy_inputs inputs = bench_data::six_crop_inputs(data);
};

// Six crops of seven units: every offered level under units and enterprise,
// and the whole farm at five levels. Its CPU time as a multiple of the floor
// is in the summary.
void coverage_comparison_6_crops_7_units(benchmark::State& state) {
    six_crop_farm farm;
    for (auto _ : state)
        benchmark::DoNotOptimize(compare_coverage(farm.inputs, farm.data));
}
BENCHMARK(coverage_comparison_6_crops_7_units)
    ->Name(std::string(bench_summary::comparison_name))
    ->Unit(benchmark::kMicrosecond);

} // namespace
