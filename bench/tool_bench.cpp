// The zavo tool from start to exit, as a script calls it. Each figure is the
// child's own CPU time (user + system, from wait4), so other load on the
// machine does not count; `zavo --help` is the cost of starting the process.

#include "bench_summary.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs the tool with stdout and stderr discarded and returns the child's CPU
// time in seconds; negative when it could not be started or did not exit 0.
double run_tool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(ZAVO_TOOL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZAVO_TOOL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1.0;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct tool_case {
    std::string_view name;
    std::vector<std::string> arguments;
};

// The data directory is the repository's: it is only read, so nothing is left behind.
const std::string data_directory = std::string(ZAVO_SOURCE_DIR) + "/data";

const tool_case tool_cases[] = {
    {bench_summary::tool_help_name, {"--help"}},
    {bench_summary::tool_crop_name, {"crop", "1"}},
    {bench_summary::tool_data_crop_name, {"--data", data_directory, "crop", "1"}},
    {"tool/whole_farm", {"whole-farm"}},
    {"tool/data_whole_farm", {"--data", data_directory, "whole-farm"}},
};

// Times one tool run per iteration by the child's CPU time; false (and the
// benchmark marked failed) when a run did not exit 0.
bool time_tool(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const double cpu = run_tool(arguments);
        if (cpu < 0.0) {
            state.SkipWithError("zavo did not exit 0");
            return false;
        }
        state.SetIterationTime(cpu);
    }
    return true;
}

void tool_end_to_end(benchmark::State& state, const tool_case& which) {
    time_tool(state, which.arguments);
}

// The worked single Corn unit in Illinois county 1, with Soybeans beside it.
const char* const worked_scenario =
    "[Settings]\n"
    "State FIPS=17\nCounty FIPS=1\nUnits Corn=1\nUnits Soybeans=1\nCoverage 1=75\n"
    "APH Rate 1 01=0.050000\nCrop Acres 1 01=100.000000\n"
    "County Yield 1 01=116.000000\nAPH Yield 1 01=120.000000\n"
    "Crop Share 1 01=1.000000\n"
    "APH Rate 2 01=0.060000\nCrop Acres 2 01=80.000000\n"
    "County Yield 2 01=38.000000\nAPH Yield 2 01=40.000000\n"
    "Crop Share 2 01=1.000000\n";

// A folder of scenario files for one benchmark, removed when it ends.
struct scenario_folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zavo_bench_" + std::to_string(::getpid()));
    scenario_folder() { std::filesystem::create_directories(path); }
    ~scenario_folder() { std::filesystem::remove_all(path); }
    scenario_folder(const scenario_folder&) = delete;
    scenario_folder& operator=(const scenario_folder&) = delete;

    // The worked farm with its Corn acres set, so no two files are alike.
    std::string write(int index, int corn_acres) const {
        const std::filesystem::path file = path / ("farm_" + std::to_string(index) + ".ini");
        std::string text = worked_scenario;
        const std::string acres = "Crop Acres 1 01=100";
        text.replace(text.find(acres), acres.size(), "Crop Acres 1 01=" + std::to_string(corn_acres));
        std::ofstream(file) << text;
        return file.string();
    }
};

// `zavo compare` on the worked farm.
void tool_compare(benchmark::State& state) {
    const scenario_folder folder;
    time_tool(state, {"--scenario", folder.write(0, 100), "compare"});
}

// `zavo batch` over 1,000 scenario files; reports files per CPU second.
void tool_batch_1000_files(benchmark::State& state) {
    constexpr int file_count = 1000;
    const scenario_folder folder;
    std::vector<std::string> arguments{"batch"};
    for (int k = 0; k < file_count; ++k)
        arguments.push_back(folder.write(k, 50 + k));
    if (!time_tool(state, arguments))
        return;
    state.counters["files_per_second"] =
        benchmark::Counter(static_cast<double>(file_count), benchmark::Counter::kIsIterationInvariantRate);
}

const bool registered = [] {
    for (const tool_case& which : tool_cases)
        benchmark::RegisterBenchmark(std::string(which.name).c_str(), tool_end_to_end, which)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tool/compare", tool_compare)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tool/batch_1000_files", tool_batch_1000_files)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
