// Scenario and settings text through the INI store into a policy, then every
// page and listing. The file checks and warnings never fail; what the policy
// stores reads back as the same policy; every figure is finite or empty.
#include "fuzz/fuzz_check.h"
#include "fuzz/rated_figures_check.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "model/policy_input_check.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratch_path() {
    static const std::string path = [] {
        char name[] = "/tmp/zavo_fuzz_scenario_XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0)
            ::close(fd);
        return std::string(name) + ".ini";
    }();
    return path;
}

std::string problem_texts(const farm_policy& policy) {
    std::string texts;
    for (const input_problem& problem : check_policy_inputs(policy.inputs))
        texts += problem.name + "\n";
    return texts;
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

    // What is stored loads back unchanged: the store holds nothing the load
    // would read differently, and an input refused before is refused after.
    memory_profile_store first;
    save_scenario(policy, first);
    farm_policy reloaded;
    load_scenario(reloaded, first);
    memory_profile_store second;
    save_scenario(reloaded, second);
    FUZZ_CHECK(first.section(settings_section) == second.section(settings_section), "store round trip");
    FUZZ_CHECK(problem_texts(policy) == problem_texts(reloaded), "before:\n%safter:\n%s",
               problem_texts(policy).c_str(), problem_texts(reloaded).c_str());

    // The comparison and the listings rate many times over: one input in
    // sixteen runs them, one in sixty-four the Acreage Loop too.
    check_every_rated_figure(policy, size % 64 == 0   ? output_depth::acreage_loop
                                     : size % 16 == 0 ? output_depth::comparison
                                                      : output_depth::pages);
    return 0;
}
