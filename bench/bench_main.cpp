// Runs the benchmarks, then prints each figure as a ratio to its baseline
// measured in the same run: rating against the floor of its arithmetic, the
// tool with --data against the tool on its built-in tables.

#include "bench_summary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class summary_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[summary_name(run)].push_back(cpu_time(run) /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9);
    }

    // The name as bench_summary.h spells it: without the suffix manual timing adds.
    static std::string summary_name(const Run& run) {
        std::string name = run.run_name.str();
        constexpr std::string_view manual = "/manual_time";
        if (name.ends_with(manual))
            name.resize(name.size() - manual.size());
        return name;
    }

    // CPU time, which the load of other processes on the machine does not
    // stretch: the benchmark's own, or for the tool the child's (its manual time).
    static double cpu_time(const Run& run) {
        return run.run_name.str().ends_with("/manual_time") ? run.GetAdjustedRealTime()
                                                            : run.GetAdjustedCPUTime();
    }

    // The median of the repetitions and their spread, (max - min) / median.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSummary: CPU time per iteration (the tool: the child's), median of the repetitions, "
                    "spread (max-min)/median\n");
        const double floor = median(bench_summary::floor_name);
        for (auto& [name, ns] : times_) {
            std::sort(ns.begin(), ns.end());
            const double mid = median(name);
            std::printf("  %-46s %11.3f us  n=%zu spread %5.1f%%", name.c_str(), mid / 1000.0, ns.size(),
                        mid > 0.0 ? (ns.back() - ns.front()) / mid * 100.0 : 0.0);
            if (floor > 0.0 && is_rating(name))
                std::printf("  %6.2fx floor", mid / floor);
            std::printf("\n");
        }
        const double help = median(bench_summary::tool_help_name);
        const double crop = median(bench_summary::tool_crop_name);
        const double data_crop = median(bench_summary::tool_data_crop_name);
        if (crop > 0.0 && data_crop > 0.0)
            std::printf(
                "  zavo --data DIR crop 1 / zavo crop 1 (child CPU): %.3f; above the --help start: %.3f\n",
                data_crop / crop, help > 0.0 && crop > help ? (data_crop - help) / (crop - help) : 0.0);
    }

private:
    static bool is_rating(const std::string& name) {
        for (const std::string_view rating :
             {bench_summary::whole_farm_recompute_name, bench_summary::whole_farm_page_name,
              bench_summary::crop_page_name, bench_summary::checked_whole_farm_page_name,
              bench_summary::checked_crop_page_name, bench_summary::comparison_name,
              bench_summary::batch_farm_name})
            if (name.starts_with(rating))
                return true;
        return false;
    }
    double median(std::string_view name) const {
        const auto found = times_.find(std::string(name));
        if (found == times_.end() || found->second.empty())
            return 0.0;
        std::vector<double> ns = found->second;
        std::sort(ns.begin(), ns.end());
        const std::size_t n = ns.size();
        return n % 2 == 1 ? ns[n / 2] : (ns[n / 2 - 1] + ns[n / 2]) / 2.0;
    }

    std::map<std::string, std::vector<double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    summary_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
