// `zavo batch` per farm, in process: a scenario file read through the INI
// store, its inputs checked, every unit structure rated and its records
// written (counted here, not kept).

#include "bench_data.h"
#include "bench_summary.h"

#include "cli/batch.h"
#include "model/farm_policy.h"
#include "model/scenario.h"
#include "platform/qsettings_profile_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The rotation's six-crop farms saved as scenario files, removed when done.
struct farm_files {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zavo_bench_batch_" + std::to_string(::getpid()));
    std::vector<std::string> paths;

    farm_files(const reference_data& data, int count) {
        std::filesystem::create_directories(folder);
        for (const policy_inputs& inputs : bench_data::farm_rotation(data, count)) {
            const std::string path = (folder / ("farm_" + std::to_string(paths.size()) + ".ini")).string();
            qsettings_profile_store store(path, qsettings_profile_store::ini_access::replace);
            store.set_keep_every_digit(true);
            save_scenario(farm_policy(data, inputs), store);
            store.flush();
            paths.push_back(path);
        }
    }
    ~farm_files() { std::filesystem::remove_all(folder); }
    farm_files(const farm_files&) = delete;
    farm_files& operator=(const farm_files&) = delete;
};

void batch_per_farm(benchmark::State& state) {
    const reference_data data = bench_data::north_dakota_data(bench_data::minimum_rate::not_applied);
    const farm_files files(data, 36);
    std::size_t next = 0;
    std::size_t bytes = 0;
    const auto count = [&bytes](const std::string& text) { bytes += text.size(); };
    for (auto _ : state) {
        const batch_result result = rate_batch(data, {files.paths[next]}, output_format::csv, count);
        if (!result.errors.empty() || !result.problems.empty()) {
            state.SkipWithError("a farm of the rotation was not rated");
            return;
        }
        next = next + 1 == files.paths.size() ? 0 : next + 1;
    }
    state.counters["bytes_per_farm"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(batch_per_farm)->Name(std::string(bench_summary::batch_farm_name))->Unit(benchmark::kMicrosecond);

} // namespace
