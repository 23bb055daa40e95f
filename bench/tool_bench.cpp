// The zavo tool from start to exit, as a script calls it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The worked single Corn unit in Illinois county 1.
const char* const worked_scenario =
    "[Settings]\n"
    "State FIPS=17\nCounty FIPS=1\nUnits Corn=1\nUnits Soybeans=1\nCoverage 1=75\n"
    "APH Rate 1 01=0.050000\nCrop Acres 1 01=100.000000\n"
    "County Yield 1 01=116.000000\nAPH Yield 1 01=120.000000\n"
    "Crop Share 1 01=1.000000\n"
    "APH Rate 2 01=0.060000\nCrop Acres 2 01=80.000000\n"
    "County Yield 2 01=38.000000\nAPH Yield 2 01=40.000000\n"
    "Crop Share 2 01=1.000000\n";

std::string scenario_path() {
    static const std::string path = [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("zavo_bench_" + std::to_string(::getpid()) + ".ini");
        std::ofstream(file) << worked_scenario;
        return file.string();
    }();
    return path;
}

// Runs the tool with its output discarded; false when it did not exit 0.
bool run_tool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(ZAVO_TOOL_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZAVO_TOOL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void tool_end_to_end(benchmark::State& state, std::vector<std::string> command) {
    std::vector<std::string> arguments{"--scenario", scenario_path()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    for (auto _ : state)
        if (!run_tool(arguments))
            state.SkipWithError("zavo did not exit 0");
}
BENCHMARK_CAPTURE(tool_end_to_end, crop_1, std::vector<std::string>{"crop", "1"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(tool_end_to_end, whole_farm, std::vector<std::string>{"whole-farm"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
