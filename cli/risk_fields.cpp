#include "cli/risk_fields.h"

#include "cli/command_line.h"
#include "model/risk_scenario.h"
#include "platform/qsettings_profile_store.h"
#include "risk/comparison_fields.h"

#include <memory>

namespace {

std::string written(const record_table& table, output_format format, const std::string& whole_farm_note,
                    const std::vector<std::string>& notices) {
    switch (format) {
    case output_format::csv:
        return write_csv(table);
    case output_format::json:
        return write_json(table, {{"whole_farm_note", whole_farm_note}}, notices);
    case output_format::text:
        break;
    }
    return write_tab_separated(table);
}

} // namespace

record_payments risk_record_payments(const risk_request& request, profile_store* store,
                                     const policy_inputs& inputs, const reference_data& data,
                                     const std::vector<coverage_record>& records,
                                     std::vector<std::string>& problems) {
    risk_assumptions assumptions;
    std::vector<std::string> refused;
    if (store)
        refused = load_risk_assumptions(*store, assumptions);
    if (request.draws)
        assumptions.draws = *request.draws;
    if (request.seed)
        assumptions.seed = *request.seed;

    // A stored assumption no one can mean refuses the figures, as other inputs do.
    record_payments payments;
    if (refused.empty())
        payments.assessment = assess_coverage_risk(inputs, data, assumptions, records);
    else
        payments.assessment.figures.resize(records.size());
    problems.insert(problems.end(), refused.begin(), refused.end());
    problems.insert(problems.end(), payments.assessment.problems.begin(), payments.assessment.problems.end());

    if (request.budget) {
        coverage_budget budget;
        budget.crop.fill(*request.budget);
        budget.whole_farm = *request.budget;
        budget.objective = request.objective.value_or(budget_objective::floor);
        payments.verdicts = judge_budget(records, payments.assessment, budget);
    }
    return payments;
}

record_table risk_record_table(const risk_request& request, const std::vector<coverage_record>& records,
                               const record_payments& payments) {
    return comparison_record_table(records, &payments.assessment,
                                   request.budget ? &payments.verdicts : nullptr);
}

namespace {

std::unique_ptr<qsettings_profile_store> risk_store(const cli_request& request) {
    return request.scenario_file
               ? std::make_unique<qsettings_profile_store>(*request.scenario_file,
                                                           qsettings_profile_store::ini_access::read)
               : std::make_unique<qsettings_profile_store>(qsettings_profile_store::user_access::read);
}

} // namespace

risk_assumptions stored_risk_assumptions(const cli_request& request, std::vector<std::string>& refused,
                                         std::vector<std::string>& warnings) {
    risk_assumptions assumptions;
    const std::unique_ptr<qsettings_profile_store> store = risk_store(request);
    if (!store->ok())
        return assumptions;
    refused = load_risk_assumptions(*store, assumptions);
    warnings = unknown_risk_key_warnings(*store);
    return assumptions;
}

std::vector<std::string> unknown_risk_key_warnings(const qsettings_profile_store& store) {
    std::vector<std::string> names;
    for (const stored_value& value : store.section_values(risk_section))
        names.push_back(value.name);
    return unknown_risk_keys(names);
}

std::string comparison_risk_records_text(const cli_request& request, const policy_inputs& inputs,
                                         const reference_data& data, std::vector<std::string>& notices,
                                         std::vector<std::string>& problems) {
    const coverage_comparison comparison = compare_coverage(inputs, data);
    notices = comparison.notices;
    problems.insert(problems.end(), comparison.problems.begin(), comparison.problems.end());
    const std::vector<coverage_record> records = comparison_records(comparison);

    // The assumptions where the policy came from.
    const std::unique_ptr<qsettings_profile_store> store = risk_store(request);
    const record_payments payments = risk_record_payments(request.risk, store->ok() ? store.get() : nullptr,
                                                          inputs, data, records, problems);
    if (store->ok())
        for (const std::string& warning : unknown_risk_key_warnings(*store))
            notices.push_back(warning);

    return written(risk_record_table(request.risk, records, payments), request.format,
                   comparison.whole_farm_note, notices);
}
