// Scenario text through the programs' one scenario reader ([Settings],
// [Quote] and [Risk]) into a policy, then every page and listing. The file
// checks and warnings never fail; what the policy stores reads back as the
// same policy; every figure is finite or empty. The comparison and the
// listings run on a share of inputs, as in the in-memory harness
// (fuzz/output_depth.h).
#include "fuzz/loaded_scenario_check.h"
#include "model/farm_policy.h"
#include "platform/scenario_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The reserved name and the INI file beside it, removed when the run ends.
std::string& reserved_name() {
    static std::string name;
    return name;
}

void remove_scratch_files() {
    std::remove((reserved_name() + ".ini").c_str());
    std::remove(reserved_name().c_str());
}

// In memory where the system offers it: every input is written and read back,
// and on a disk each write reached the device.
const char* scratch_folder() {
    struct stat info {};
    return ::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0
               ? "/dev/shm"
               : "/tmp";
}

const std::string& scratch_path() {
    static const std::string path = [] {
        std::string name = std::string(scratch_folder()) + "/zavo_fuzz_scenario_XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd >= 0)
            ::close(fd);
        reserved_name() = name;
        std::atexit(remove_scratch_files);
        return name + ".ini";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string& path = scratch_path();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    // The programs' one reader: the file check, the store, [Settings], [Quote] and [Risk], the warnings.
    farm_policy policy;
    scenario_report report;
    if (read_scenario(policy, path, report))
        return 0;

    std::vector<std::string> messages = report.warnings;
    messages.insert(messages.end(), report.risk_refused.begin(), report.risk_refused.end());
    check_loaded_scenario(policy, std::string_view(reinterpret_cast<const char*>(bytes), size), messages);
    return 0;
}
