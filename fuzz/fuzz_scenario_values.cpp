// Scenario values straight into the in-memory store, group by group: our own reading of a
// scenario (load, warnings, input check, rating and every output) without
// the INI file layer, fast enough to search deeply. Each input line is
// "Name=text" in the group of the last "[Group]" line ([Settings] before
// any), so the scenario file harness's corpus serves here too. Every input gets the round trip, the
// pages and their records; a share, drawn from its bytes, the comparison and
// the listings (fuzz/output_depth.h).
#include "fuzz/loaded_scenario_check.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "model/quote_details.h"
#include "model/risk_scenario.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    memory_profile_store store;
    std::vector<stored_value> values;
    std::vector<std::string> risk_names;
    // A "[Group]" line starts a group, so [Quote] and [Risk] reach their readers.
    std::string section = settings_section;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (line.empty() || equals == std::string_view::npos)
            continue;
        const std::string name(line.substr(0, equals));
        const std::string text(line.substr(equals + 1));
        store.set_raw(section, name, text);
        if (section == settings_section)
            values.push_back({name, text});
        else if (section == risk_section)
            risk_names.push_back(name);
    }

    farm_policy policy;
    std::vector<std::string> messages = load_scenario(policy, store);
    for (const std::vector<std::string>& more :
         {scenario_warnings(policy, values), unknown_risk_keys(risk_names), fit_quote_details(policy.quote),
          unknown_quote_choices(policy.quote)})
        messages.insert(messages.end(), more.begin(), more.end());

    check_loaded_scenario(policy, std::string_view(reinterpret_cast<const char*>(bytes), size), messages);
    return 0;
}
