#include "platform/scenario_reader.h"

#include "model/farm_policy.h"
#include "model/quote_details.h"
#include "model/risk_scenario.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "text/c_format.h"

#include <algorithm>

namespace {

std::vector<std::string> names_in(const qsettings_profile_store& store, const char* section) {
    std::vector<std::string> names;
    for (const stored_value& value : store.section_values(section))
        names.push_back(value.name);
    return names;
}

std::vector<std::string> unknown_quote_keys(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (const std::string& name : names)
        if (std::none_of(quote_detail_fields.begin(), quote_detail_fields.end(),
                         [&](const quote_detail_field& field) { return field.key == name; }))
            lines.push_back(c_format("[Quote] %s is not a key the program reads; it is ignored", name));
    return lines;
}

void add(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

} // namespace

std::optional<std::string> read_scenario(farm_policy& policy, const std::string& path,
                                         scenario_report& report) {
    if (const std::optional<std::string> problem = scenario_file_problem(path))
        return problem;
    qsettings_profile_store store(path, qsettings_profile_store::ini_access::read);
    if (!store.ok())
        return describe_status(store);
    report.risk_refused = load_scenario(policy, store);
    add(report.warnings, scenario_warnings(policy, store.section_values(settings_section)));
    add(report.warnings, unknown_risk_keys(names_in(store, risk_section)));
    add(report.warnings, unknown_quote_keys(names_in(store, quote_section)));
    return std::nullopt;
}

scenario_report read_stored_settings(farm_policy& policy, qsettings_profile_store& store) {
    scenario_report report;
    policy.load_settings(store);
    report.risk_refused = load_risk_assumptions(store, policy.risk);
    add(report.warnings, scenario_warnings(policy, store.section_values(settings_section)));
    add(report.warnings, unknown_risk_keys(names_in(store, risk_section)));
    return report;
}
