#pragma once

#include "support/text_lines.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zavo_test {

struct run_result {
    int exit_status = -1;
    std::string out;
    std::string err;
};

// A scratch directory of its own for each test, removed afterwards. The
// user's settings store is looked for under it, never in the real home.
class workspace {
public:
    workspace();
    ~workspace();
    workspace(const workspace&) = delete;
    workspace& operator=(const workspace&) = delete;

    const std::filesystem::path& path() const { return root_; }
    // Writes a file under the workspace (folders made as needed); returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& text) const;
    // Runs the tool with these arguments (and NAME=value settings added to its
    // environment); stdout and stderr kept byte for byte. A run still going
    // after two minutes is killed (exit status 124), so a tool that blocks
    // fails its test instead of hanging the suite.
    run_result run(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}) const;
    // The same with the shell set up first (`before`: "ulimit -f 4;") and
    // stdout sent elsewhere ("/dev/full"; then `out` stays empty).
    run_result run_with(const std::vector<std::string>& arguments, const std::string& before,
                        const std::string& stdout_target = "stdout.txt") const;

private:
    run_result run_command(const std::vector<std::string>& arguments, const std::string& before,
                           const std::string& settings, const std::string& stdout_target) const;

    std::filesystem::path root_;
};

using test_text::lines_of;

std::string read_source_file(const std::string& relative);

// The field names a docs/cli.md table lists under the heading ("### What-if
// record fields"): its first column's `names`, in order.
std::vector<std::string> documented_fields(const std::string& heading);

} // namespace zavo_test
