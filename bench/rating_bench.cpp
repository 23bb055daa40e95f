// Rating is recomputed on every keystroke of a page: these are the figures
// that keep the pages responsive, next to the arithmetic they cannot avoid.

#include "bench_data.h"
#include "bench_summary.h"

#include "county/reference_parser.h"
#include "model/alert_sink.h"
#include "model/policy_derived.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "text/field_text.h"
#include "text/rounding.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using bench_data::minimum_rate;

// A six-crop whole-farm recompute forms 510 rounded X x B products: 15 per
// crop for the enterprise rates, 330 for the whole-farm rate and 15 per crop
// for the minimum-rate rule's crop rates.
constexpr int whole_farm_products = 6 * 15 + 330 + 6 * 15;

// The floor: as many rounded multiply-adds as a whole-farm recompute, on terms
// and coefficients of the same sizes, and nothing else.
void floor_rounded_multiply_adds(benchmark::State& state) {
    std::array<double, whole_farm_products> x{};
    std::array<double, whole_farm_products> b{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 0.01 + 0.37 * static_cast<double>(i % 17);
        b[i] = (static_cast<double>(i % 23) - 11.0) * 0.0000173 + (i % 2 == 0 ? 0.05 : 0.0);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(b.data());
        double sum = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i)
            sum += round_to_places(x[i] * b[i], 9);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(floor_rounded_multiply_adds)->Name(std::string(bench_summary::floor_name));

// The rated farms of one case: one farm, or a rotation over several, taken in
// turn so no input repeats between neighbouring iterations.
struct farm_case {
    reference_data data;
    std::vector<policy_inputs> farms;
    std::size_t next = 0;

    farm_case(minimum_rate rule, int farm_count)
        : data(bench_data::north_dakota_data(rule)), farms(bench_data::farm_rotation(data, farm_count)) {}
    const policy_inputs& farm() {
        const policy_inputs& inputs = farms[next];
        next = next + 1 == farms.size() ? 0 : next + 1;
        return inputs;
    }
};

constexpr int rotation_size = 36;

struct rating_case {
    const char* name;
    minimum_rate rule;
    int farm_count;
};

constexpr rating_case rating_cases[] = {
    {"fixed", minimum_rate::not_applied, 1},
    {"changing", minimum_rate::not_applied, rotation_size},
    {"fixed/minimum_rate", minimum_rate::applied, 1},
    {"changing/minimum_rate", minimum_rate::applied, rotation_size},
};

// Fails the benchmark when the fixture does not put the farms on the intended
// side of the minimum-rate rule, and shows the first farm's rate.
bool check_rule(benchmark::State& state, farm_case& farms, minimum_rate rule) {
    for (const policy_inputs& inputs : farms.farms) {
        const whole_farm_rating rating =
            rate_whole_farm_results(inputs, farms.data, silent_alert_sink::instance());
        if (rating.results.rate_limited != (rule == minimum_rate::applied)) {
            state.SkipWithError("the fixture's farm is on the wrong side of the minimum-rate rule");
            return false;
        }
    }
    state.counters["rate_pct"] =
        100.0 * rate_whole_farm_results(farms.farms[0], farms.data, silent_alert_sink::instance())
                    .results.premium_rate;
    return true;
}

void whole_farm_recompute(benchmark::State& state, rating_case which) {
    farm_case farms(which.rule, which.farm_count);
    if (!check_rule(state, farms, which.rule))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rate_whole_farm_results(farms.farm(), farms.data, silent_alert_sink::instance()));
}

// What the whole-farm page does on a change: its figures, its lines and the
// texts of its eight rows.
void whole_farm_page_recompute(benchmark::State& state, rating_case which) {
    farm_case farms(which.rule, which.farm_count);
    if (!check_rule(state, farms, which.rule))
        return;
    for (auto _ : state) {
        const whole_farm_page_figures figures =
            rate_whole_farm(farms.farm(), farms.data, silent_alert_sink::instance());
        for (const whole_farm_page_row& row : figures.rows)
            benchmark::DoNotOptimize(whole_farm_page_row_texts(row));
    }
}

// The crop page of Corn with seven units: its figures, lines and row texts.
void crop_page_recompute(benchmark::State& state, rating_case which) {
    farm_case farms(which.rule, which.farm_count);
    for (auto _ : state) {
        const crop_page_results page =
            rate_crop_page(farms.farm(), 1, farms.data, silent_alert_sink::instance());
        for (const std::optional<row_results>& row : page.rows)
            if (row)
                for (double figure : {row->revenue_guarantee, row->premium_per_acre})
                    benchmark::DoNotOptimize(format_decimal_field(figure, 2));
    }
}

// What the desktop runs on a field edit of the whole-farm page: the input
// check, then the page's figures, lines and row texts.
void desktop_whole_farm_page(benchmark::State& state, rating_case which) {
    farm_case farms(which.rule, which.farm_count);
    if (!check_rule(state, farms, which.rule))
        return;
    const policy_derived start;
    for (auto _ : state) {
        const checked_whole_farm_page page =
            rate_checked_whole_farm_page(farms.farm(), start, farms.data, silent_alert_sink::instance());
        for (const whole_farm_page_row& row : page.figures.rows)
            benchmark::DoNotOptimize(whole_farm_page_row_texts(row));
    }
}

// What the desktop runs on a field edit of the Corn page: the input check,
// then the page's figures and row texts.
void desktop_crop_page(benchmark::State& state, rating_case which) {
    farm_case farms(which.rule, which.farm_count);
    const policy_derived start;
    for (auto _ : state) {
        const checked_crop_page page =
            rate_checked_crop_page(farms.farm(), start, 1, farms.data, silent_alert_sink::instance());
        for (const std::optional<row_results>& row : page.results.rows)
            if (row)
                for (double figure : {row->revenue_guarantee, row->premium_per_acre})
                    benchmark::DoNotOptimize(format_decimal_field(figure, 2));
    }
}

void test_text_patterns_1_to_63(benchmark::State& state) {
    farm_case farms(minimum_rate::not_applied, 1);
    const policy_inputs& inputs = farms.farms[0];
    const whole_farm_page_figures page = rate_whole_farm(inputs, farms.data, silent_alert_sink::instance());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            combination_test_text(inputs, page.derived, 1, 63, farms.data, silent_alert_sink::instance()));
}
BENCHMARK(test_text_patterns_1_to_63)
    ->Name(std::string(bench_summary::test_text_name))
    ->Unit(benchmark::kMillisecond);

// The three tables of the repository's data directory, read and checked as
// `zavo --data DIR` does before it rates.
void data_directory_parse(benchmark::State& state) {
    const std::string directory = std::string(ZAVO_SOURCE_DIR) + "/data";
    if (!load_reference_directory(directory).ok()) {
        state.SkipWithError("the data directory does not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(load_reference_directory(directory));
}
BENCHMARK(data_directory_parse)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const rating_case& which : rating_cases) {
        const std::string suffix = std::string("/") + which.name;
        benchmark::RegisterBenchmark((std::string(bench_summary::whole_farm_recompute_name) + suffix).c_str(),
                                     whole_farm_recompute, which);
        benchmark::RegisterBenchmark((std::string(bench_summary::whole_farm_page_name) + suffix).c_str(),
                                     whole_farm_page_recompute, which);
        benchmark::RegisterBenchmark(
            (std::string(bench_summary::checked_whole_farm_page_name) + suffix).c_str(),
            desktop_whole_farm_page, which);
        if (which.rule == minimum_rate::not_applied) {
            benchmark::RegisterBenchmark((std::string(bench_summary::crop_page_name) + suffix).c_str(),
                                         crop_page_recompute, which);
            benchmark::RegisterBenchmark(
                (std::string(bench_summary::checked_crop_page_name) + suffix).c_str(), desktop_crop_page,
                which);
        }
    }
    return true;
}();

} // namespace
