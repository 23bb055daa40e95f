#include "cli/batch.h"

#include "cli/risk_fields.h"
#include "cli/risk_options.h"

#include "model/farm_policy.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "rating/coverage_comparison.h"
#include "rating/coverage_comparison_table.h"
#include "rating/record_table.h"

#include <algorithm>
#include <optional>

batch_result rate_batch(const reference_data& data, const std::vector<std::string>& files,
                        output_format format, const risk_request& risk) {
    batch_result result;
    record_table table;
    table.fields = coverage_record_fields();
    table.fields.insert(table.fields.begin(), "scenario");
    if (risk.on)
        insert_fields_before_note(table, risk_record_fields(risk));
    farm_policy policy(data);
    for (const std::string& file : files) {
        // The checks of --scenario: a file that is no scenario is skipped, not rated as defaults.
        if (const std::optional<std::string> problem = scenario_file_problem(file)) {
            result.errors.push_back(*problem);
            continue;
        }
        qsettings_profile_store store(file, qsettings_profile_store::ini_access::read);
        if (!store.ok()) {
            result.errors.push_back(describe_status(store));
            continue;
        }
        policy.reset_defaults();
        load_scenario(policy, store);
        for (const std::string& warning : scenario_warnings(policy, store.section_values(settings_section)))
            result.warnings.push_back(file + ": " + warning);
        std::vector<std::string> notices;
        std::vector<std::string> problems;
        const std::vector<coverage_record> records =
            chosen_records(policy.inputs, *policy.data, notices, problems);
        const std::size_t first_row = table.rows.size();
        for (const coverage_record& record : records) {
            std::vector<table_value> values = coverage_record_values(record);
            values.insert(values.begin(), table_value::of_text(file));
            table.rows.push_back(std::move(values));
        }
        if (risk.on)
            for (const std::string& warning : unknown_risk_key_warnings(store))
                result.warnings.push_back(file + ": " + warning);
        if (risk.on)
            insert_values_before_note(
                table, risk_record_values(risk, &store, policy.inputs, *policy.data, records, problems),
                first_row);
        for (const std::string& text : notices)
            if (std::find(result.warnings.begin(), result.warnings.end(), text) == result.warnings.end())
                result.warnings.push_back(text);
        for (const std::string& problem : problems)
            result.problems.push_back(file + ": " + problem);
    }
    switch (format) {
    case output_format::csv:
        result.out = write_csv(table);
        break;
    case output_format::json:
        result.out = write_json(table, {}, result.warnings);
        break;
    case output_format::text:
        result.out = write_tab_separated(table);
        break;
    }
    return result;
}
