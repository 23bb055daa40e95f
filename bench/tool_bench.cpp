// The zavo tool from start to exit, as a script calls it. Each figure is the
// child's own CPU time (user + system, from wait4), so other load on the
// machine does not count; `zavo --help` is the cost of starting the process.

#include "bench_summary.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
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

void tool_end_to_end(benchmark::State& state, const tool_case& which) {
    for (auto _ : state) {
        const double cpu = run_tool(which.arguments);
        if (cpu < 0.0) {
            state.SkipWithError("zavo did not exit 0");
            return;
        }
        state.SetIterationTime(cpu);
    }
}

const bool registered = [] {
    for (const tool_case& which : tool_cases)
        benchmark::RegisterBenchmark(std::string(which.name).c_str(), tool_end_to_end, which)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
