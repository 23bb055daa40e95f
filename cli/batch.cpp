#include "cli/batch.h"

#include "cli/batch_record_writer.h"
#include "cli/risk_fields.h"
#include "cli/risk_options.h"
#include "model/farm_policy.h"
#include "platform/scenario_reader.h"
#include "rating/coverage_comparison.h"
#include "risk/comparison_fields.h"

#include <algorithm>
#include <optional>
#include <utility>

batch_result rate_batch(const reference_data& data, const std::vector<std::string>& files,
                        output_format format, const std::function<void(const std::string&)>& write,
                        const risk_request& risk) {
    batch_result result;
    const bool budget = risk.on && risk.budget;
    const std::vector<const comparison_field*> shown = comparison_output_fields(risk.on, budget);
    std::vector<std::string> keys = field_keys(shown);
    keys.insert(keys.begin(), "scenario");
    batch_record_writer records(format, std::move(keys), write);
    farm_policy policy(data);
    for (const std::string& file : files) {
        // The checks of --scenario: a file that is no scenario is skipped, not rated as defaults.
        policy.reset_defaults();
        scenario_report report;
        if (const std::optional<std::string> problem =
                read_scenario(policy, file, report, risk_option_overrides(risk))) {
            result.errors.push_back(*problem);
            continue;
        }
        for (const std::string& warning : report.warnings)
            result.warnings.push_back(file + ": " + warning);
        std::vector<std::string> notices;
        std::vector<std::string> problems;
        const std::vector<coverage_record> chosen =
            chosen_records(policy.inputs, *policy.data, notices, problems);
        record_payments payments;
        if (risk.on)
            payments = risk_record_payments(risk, policy, report.risk_refused, chosen, problems);
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            std::vector<table_value> values =
                field_values(shown, cell_view(chosen, k, risk.on ? &payments.assessment : nullptr,
                                              budget ? &payments.verdicts : nullptr));
            values.insert(values.begin(), table_value::of_text(file));
            records.write(values);
        }
        for (const std::string& text : notices)
            if (std::find(result.warnings.begin(), result.warnings.end(), text) == result.warnings.end())
                result.warnings.push_back(text);
        for (const std::string& problem : problems)
            result.problems.push_back(file + ": " + problem);
    }
    records.finish(result.warnings);
    return result;
}
