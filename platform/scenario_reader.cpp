/*
 * Reads a scenario INI file, or the user's stored settings, into a farm_policy and gathers what
 * reading found besides the values. read_scenario checks the file before opening it, opens a
 * read-only store, and loads through an overlay so that the caller's overrides are read in place
 * of the file's values. It then builds warnings by scanning the raw store's groups and names for
 * things the program does not read. read_stored_settings does the same for [Settings] and [Risk]
 * only.
 */
#include "platform/scenario_reader.h"

#include "model/budget_keys.h"
#include "model/farm_policy.h"
#include "model/quote_details.h"
#include "model/risk_scenario.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "text/c_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

// Only the names are kept; the values are read elsewhere through the overlay.
std::vector<std::string> names_in(const qsettings_profile_store& store, const char* section) {
    std::vector<std::string> names;
    for (const stored_value& value : store.section_values(section))
        names.push_back(value.name);
    return names;
}

// The known list is every [Quote] key that for_each_quote_value visits; each given name is looked
// up in it linearly, and a name that appears twice gets two lines.
std::vector<std::string> unknown_quote_keys(const std::vector<std::string>& names) {
    std::vector<std::string> known;
    for_each_quote_value(
        [&](const quote_detail_field& field, int crop) { known.push_back(quote_key_name(field, crop)); });
    std::vector<std::string> lines;
    for (const std::string& name : names)
        if (std::find(known.begin(), known.end(), name) == known.end())
            lines.push_back(c_format("[Quote] %s is not a key the program reads; it is ignored", name));
    return lines;
}

// The groups a scenario file may hold; a name of another spelling is most
// likely one of them mistyped.
std::vector<std::string> unknown_groups(const qsettings_profile_store& store) {
    // same_letters is a case-insensitive comparison that also requires equal length, so only a
    // group that differs from a known one in letter case gets the hint of its proper spelling.
    constexpr std::array<const char*, 4> known{settings_section, quote_section, risk_section, budget_section};
    const auto same_letters = [](const std::string& a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    std::vector<std::string> lines;
    // Exact matches are skipped first, so only unknown groups reach the case-insensitive search,
    // which takes the first known name that fits.
    for (const std::string& group : store.group_names()) {
        if (std::find(known.begin(), known.end(), group) != known.end())
            continue;
        const auto meant = std::find_if(known.begin(), known.end(),
                                        [&](std::string_view name) { return same_letters(group, name); });
        lines.push_back(
            meant == known.end()
                ? c_format("[%s] is not a group the program reads; it is ignored", group)
                : c_format("[%s] is not a group the program reads; it is ignored (group names are "
                           "written as [%s])",
                           group, *meant));
    }
    for (const std::string& name : store.ungrouped_names())
        lines.push_back(c_format("%s stands before any group; it is ignored", name));
    return lines;
}

void add(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

} // namespace

std::optional<std::string> read_scenario(farm_policy& policy, const std::string& path,
                                         scenario_report& report,
                                         const std::vector<value_override>& overrides) {
    // The file is refused before QSettings parses it, so on this return and the next the policy is
    // left as it was.
    if (const std::optional<std::string> problem = scenario_file_problem(path))
        return problem;
    qsettings_profile_store store(path, qsettings_profile_store::ini_access::read);
    if (!store.ok())
        return describe_status(store);
    // Every load below reads through the overlay; the warning scans read the raw store, so they
    // describe the file's own names.
    overlaid_profile_store read(store, overrides);
    // Warning lines come out in the order of these calls; fit_quote_details and
    // unknown_quote_choices run after loading and examine the loaded policy.quote.
    report.risk_refused = load_scenario(policy, read);
    // A budget no one can mean is a warning: the payment figures do not rest on it.
    add(report.warnings, load_budget(read, policy.budget));
    add(report.warnings, scenario_warnings(policy, store.section_values(settings_section)));
    add(report.warnings, unknown_risk_keys(names_in(store, risk_section)));
    add(report.warnings, unknown_quote_keys(names_in(store, quote_section)));
    add(report.warnings, unknown_budget_keys(names_in(store, budget_section)));
    add(report.warnings, fit_quote_details(policy.quote));
    add(report.warnings, unknown_quote_choices(policy.quote));
    add(report.warnings, unknown_groups(store));
    return std::nullopt;
}

// No file check here: the store is already open, and only [Settings] and [Risk] are loaded and
// checked.
scenario_report read_stored_settings(farm_policy& policy, qsettings_profile_store& store,
                                     const std::vector<value_override>& overrides) {
    scenario_report report;
    overlaid_profile_store read(store, overrides);
    policy.load_settings(read);
    report.risk_refused = load_risk_assumptions(read, policy.risk);
    add(report.warnings, scenario_warnings(policy, store.section_values(settings_section)));
    add(report.warnings, unknown_risk_keys(names_in(store, risk_section)));
    return report;
}
