#include "fuzz/loaded_scenario_check.h"

#include "fuzz/fuzz_check.h"
#include "fuzz/output_depth.h"
#include "fuzz/rated_figures_check.h"
#include "fuzz/written_texts_check.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "model/policy_input_check.h"
#include "model/quote_details.h"
#include "model/risk_scenario.h"
#include "model/scenario.h"
#include "model/settings.h"

#include <string>

namespace {

std::string problem_names(const farm_policy& policy) {
    std::string names;
    for (const input_problem& problem : check_policy_inputs(policy.inputs))
        names += problem.name + "\n";
    return names;
}

} // namespace

void check_loaded_scenario(farm_policy& policy, std::string_view input,
                           const std::vector<std::string>& messages) {
    memory_profile_store first;
    save_scenario(policy, first);
    farm_policy reloaded;
    load_scenario(reloaded, first);
    memory_profile_store second;
    save_scenario(reloaded, second);
    FUZZ_CHECK(first.section(settings_section) == second.section(settings_section), "store round trip");
    FUZZ_CHECK(first.section(risk_section) == second.section(risk_section), "[Risk] round trip");
    FUZZ_CHECK(reloaded.risk == policy.risk, "[Risk] read back");
    FUZZ_CHECK(reloaded.quote == policy.quote, "[Quote] read back");
    FUZZ_CHECK(problem_names(policy) == problem_names(reloaded), "before:\n%safter:\n%s",
               problem_names(policy).c_str(), problem_names(reloaded).c_str());

    std::vector<std::string> texts = messages;
    for_each_quote_value([&](const quote_detail_field& field, int crop) {
        texts.push_back(quote_value(policy.quote, field, crop));
    });
    check_written_texts(texts);

    check_every_rated_figure(policy, depth_for_input(input));
}
