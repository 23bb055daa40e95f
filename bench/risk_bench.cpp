// What coverage buys is recomputed with the comparison while its window is
// open: the whole comparison and its payment figures at the default draws
// should stay well under 50 ms for a full farm. Beside the time, the largest
// relative standard error of an expected payment over the cells that pay in
// at least 5% of the seasons: the precision the time buys.

#include "bench_data.h"

#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The largest SE / expected payment over the cells paying in at least 5% of
// the seasons: of the crops' cells (units and enterprise) and of the whole
// farm's.
struct precision {
    double crop_cells = 0.0;
    double whole_farm = 0.0;
};

precision precision_of(const std::vector<coverage_record>& records, const risk_assessment& risk) {
    precision p;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::optional<coverage_risk>& figures = risk.figures[k];
        if (!figures || figures->payment_chance < 0.05 || !(figures->expected_payment > 0.0))
            continue;
        double& largest = records[k].structure == unit_structure::whole_farm ? p.whole_farm : p.crop_cells;
        largest = std::max(largest, figures->expected_payment_se / figures->expected_payment);
    }
    return p;
}

// Six crops of seven units, every cell of the comparison priced on one set
// of seasons (48 correlated normals each).
void coverage_risk_6_crops_7_units(benchmark::State& state) {
    const reference_data data = bench_data::north_dakota_data(bench_data::minimum_rate::not_applied);
    const policy_inputs inputs = bench_data::six_crop_inputs(data);
    risk_assumptions assumptions;
    assumptions.draws = static_cast<int>(state.range(0));
    std::vector<coverage_record> records;
    risk_assessment risk;
    for (auto _ : state) {
        const coverage_comparison comparison = compare_coverage(inputs, data);
        records = comparison_records(comparison);
        risk = assess_coverage_risk(inputs, data, assumptions, records);
        benchmark::DoNotOptimize(risk);
    }
    const precision p = precision_of(records, risk);
    state.counters["max_rel_se"] = std::max(p.crop_cells, p.whole_farm);
    state.counters["max_rel_se_crops"] = p.crop_cells;
    state.counters["max_rel_se_whole_farm"] = p.whole_farm;
}
// At the default draws, and at 10,000 (the earlier default) for comparison.
BENCHMARK(coverage_risk_6_crops_7_units)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("draws")
    ->Arg(risk_defaults::draws)
    ->Arg(10000);

} // namespace
