/*
 * Runs the built tool through the shell inside a scratch directory for each test, capturing its
 * exit status, stdout and stderr byte for byte. A workspace makes its directory from the process
 * id and the test's names; write puts input files in it. run and run_with both lead to
 * run_command, which builds the command line: change into the root, apply an optional shell
 * prefix, set HOME and XDG_CONFIG_HOME inside the root, add any settings, apply a timeout, then
 * the quoted tool, arguments and redirections. A workspace must be constructed while a test is
 * running, since it reads the current test's info.
 */
#include "zavo_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zavo_test {

namespace {

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Quoted for the shell: the arguments are the test's own, but may hold blanks.
std::string quoted(const std::string& text) {
    // Each embedded quote is written as '\'' (close, escaped quote, reopen), so it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

workspace::workspace() {
    // Google Test returns null here when no test is running, so a workspace can only be made
    // inside a test or its fixture.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("zavo_cli_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    // Clears anything left by an earlier run that had the same process id and test names.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "config");
}

workspace::~workspace() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path workspace::write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the bytes unchanged, so control characters and non-UTF-8 bytes reach the
    // file as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

run_result workspace::run(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) const {
    std::string settings;
    for (const std::string& setting : environment)
        settings += quoted(setting) + " ";
    return run_command(arguments, "", settings, "stdout.txt");
}

run_result workspace::run_with(const std::vector<std::string>& arguments, const std::string& before,
                               const std::string& stdout_target) const {
    return run_command(arguments, before, "", stdout_target);
}

run_result workspace::run_command(const std::vector<std::string>& arguments, const std::string& before,
                                  const std::string& settings, const std::string& stdout_target) const {
    // Removing the old capture makes a run whose stdout goes elsewhere read an empty `out`, not
    // the previous run's output.
    std::filesystem::remove(root_ / "stdout.txt");
    // `before` runs in the same shell just ahead of the tool, so a limit such as ulimit applies to
    // the tool.
    std::string command = "cd " + quoted(root_.string()) + " && " + before +
                          " env HOME=" + quoted(root_.string()) +
                          " XDG_CONFIG_HOME=" + quoted((root_ / "config").string()) + " " + settings;
    // A run that blocks (on a FIFO, say) fails its test instead of hanging the suite.
    command += "timeout 120 " + quoted(ZAVO_TOOL_PATH);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " >" + quoted(stdout_target) + " 2>stderr.txt";
    const int status = std::system(command.c_str());
    run_result result;
    // A run ended by a signal has no exit code and is reported as -1.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_all(root_ / "stdout.txt");
    result.err = read_all(root_ / "stderr.txt");
    return result;
}

std::string read_source_file(const std::string& relative) {
    return read_all(std::filesystem::path(ZAVO_SOURCE_DIR) / relative);
}

std::vector<std::string> documented_fields(const std::string& heading) {
    std::vector<std::string> fields;
    bool inside = false;
    // A line starting with '#' sets `inside` to whether it is exactly the heading, so a table
    // counts only under its own heading. A row "| `yield` | …" gives "yield": the text from the
    // first backtick to the next.
    for (const std::string& line : lines_of(read_source_file("docs/cli.md"))) {
        if (line.starts_with("#"))
            inside = line == heading;
        else if (inside && line.starts_with("| `"))
            fields.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    return fields;
}

} // namespace zavo_test
