// Scenario and settings text through the INI store into a policy, then every
// page and listing. The file checks and warnings never fail; what the policy
// stores reads back as the same policy; every figure is finite or empty. The
// comparison and the listings run on a share of inputs, as in the in-memory
// harness (fuzz/output_depth.h).
#include "fuzz/loaded_scenario_check.h"
#include "model/farm_policy.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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
    if (scenario_file_problem(path))
        return 0;

    farm_policy policy;
    {
        qsettings_profile_store store(path, qsettings_profile_store::ini_access::read);
        if (!store.ok())
            return 0;
        load_scenario(policy, store);
        scenario_warnings(policy, store.section_values(settings_section));
    }

    check_loaded_scenario(policy, std::string_view(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
