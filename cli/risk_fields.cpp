#include "cli/risk_fields.h"

#include "cli/command_line.h"
#include "platform/qsettings_profile_store.h"
#include "rating/coverage_comparison.h"
#include "rating/coverage_comparison_table.h"
#include "rating/record_table.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"
#include "risk/risk_scenario.h"

#include <memory>

namespace {

// The assumptions where the policy came from; the command line's draws and seed over them.
risk_assumptions assumptions_for(const cli_request& request, std::vector<std::string>& problems) {
    risk_assumptions assumptions;
    std::unique_ptr<qsettings_profile_store> store =
        request.scenario_file
            ? std::make_unique<qsettings_profile_store>(*request.scenario_file,
                                                        qsettings_profile_store::ini_access::read)
            : std::make_unique<qsettings_profile_store>(qsettings_profile_store::user_access::read);
    if (store->ok()) {
        const std::vector<std::string> refused = load_risk_assumptions(*store, assumptions);
        problems.insert(problems.end(), refused.begin(), refused.end());
    }
    if (request.risk.draws)
        assumptions.draws = *request.risk.draws;
    if (request.risk.seed)
        assumptions.seed = *request.risk.seed;
    return assumptions;
}

table_value optional_number(const std::optional<double>& value, int places) {
    return value ? table_value::of_number(*value, places) : table_value::none();
}

std::vector<table_value> risk_values(const std::optional<coverage_risk>& risk) {
    if (!risk)
        return std::vector<table_value>(8, table_value::none());
    return {optional_number(risk->expected_payment_per_acre, 2),
            table_value::of_number(risk->expected_payment, 2),
            table_value::of_number(risk->expected_payment_se, 2),
            table_value::of_number(risk->payment_chance, 4),
            optional_number(risk->net_cost_per_acre, 2),
            optional_number(risk->loss_ratio, 4),
            optional_number(risk->bad_year_revenue_per_acre, 2),
            optional_number(risk->bad_year_revenue_uninsured_per_acre, 2)};
}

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

const std::vector<std::string>& risk_record_fields() {
    static const std::vector<std::string> fields{
        "expected_payment_per_acre", "expected_payment",
        "expected_payment_se",       "payment_chance",
        "net_cost_per_acre",         "loss_ratio",
        "bad_year_revenue_per_acre", "bad_year_revenue_uninsured_per_acre"};
    return fields;
}

std::string comparison_risk_records_text(const cli_request& request, const policy_inputs& inputs,
                                         const reference_data& data, std::vector<std::string>& notices,
                                         std::vector<std::string>& problems) {
    const coverage_comparison comparison = compare_coverage(inputs, data);
    notices = comparison.notices;
    problems.insert(problems.end(), comparison.problems.begin(), comparison.problems.end());
    const std::vector<coverage_record> records = comparison_records(comparison);
    std::vector<std::string> refused;
    const risk_assumptions assumptions = assumptions_for(request, refused);
    // A stored assumption no one can mean refuses the figures, as other inputs do.
    risk_assessment assessment;
    if (refused.empty())
        assessment = assess_coverage_risk(inputs, data, assumptions, records);
    else
        assessment.figures.resize(records.size());
    problems.insert(problems.end(), refused.begin(), refused.end());
    problems.insert(problems.end(), assessment.problems.begin(), assessment.problems.end());

    std::vector<budget_verdict> verdicts;
    if (request.risk.budget) {
        coverage_budget budget;
        budget.crop.fill(*request.risk.budget);
        budget.whole_farm = *request.risk.budget;
        budget.objective = request.risk.objective.value_or(budget_objective::floor);
        verdicts = judge_budget(records, assessment, budget);
    }

    // The risk fields go in before the note, which stays last.
    record_table table = coverage_record_table(records);
    const auto note_at = table.fields.end() - 1;
    std::vector<std::string> added = risk_record_fields();
    if (!verdicts.empty())
        added.push_back("best_within_budget");
    table.fields.insert(note_at, added.begin(), added.end());
    for (std::size_t k = 0; k < records.size(); ++k) {
        std::vector<table_value>& row = table.rows[k];
        std::vector<table_value> values = risk_values(assessment.figures[k]);
        if (!verdicts.empty())
            values.push_back(table_value::of_flag(verdicts[k].best));
        row.insert(row.end() - 1, values.begin(), values.end());
    }
    return written(table, request.format, comparison.whole_farm_note, notices);
}
