#include "cli/risk_fields.h"

#include "cli/command_line.h"
#include "platform/qsettings_profile_store.h"
#include "rating/coverage_comparison_table.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"
#include "risk/risk_scenario.h"

#include <memory>

namespace {

table_value optional_number(const std::optional<double>& value, int places) {
    return value ? table_value::of_number(*value, places) : table_value::none();
}

std::vector<table_value> values_of(const std::optional<coverage_risk>& risk) {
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

std::vector<std::string> risk_record_fields(const risk_request& request) {
    std::vector<std::string> fields{"expected_payment_per_acre", "expected_payment",
                                    "expected_payment_se",       "payment_chance",
                                    "net_cost_per_acre",         "loss_ratio",
                                    "bad_year_revenue_per_acre", "bad_year_revenue_uninsured_per_acre"};
    if (request.budget)
        fields.push_back("best_within_budget");
    return fields;
}

std::vector<std::vector<table_value>> risk_record_values(const risk_request& request, profile_store* store,
                                                         const policy_inputs& inputs,
                                                         const reference_data& data,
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
    risk_assessment assessment;
    if (refused.empty())
        assessment = assess_coverage_risk(inputs, data, assumptions, records);
    else
        assessment.figures.resize(records.size());
    problems.insert(problems.end(), refused.begin(), refused.end());
    problems.insert(problems.end(), assessment.problems.begin(), assessment.problems.end());

    std::vector<budget_verdict> verdicts;
    if (request.budget) {
        coverage_budget budget;
        budget.crop.fill(*request.budget);
        budget.whole_farm = *request.budget;
        budget.objective = request.objective.value_or(budget_objective::floor);
        verdicts = judge_budget(records, assessment, budget);
    }
    std::vector<std::vector<table_value>> values;
    for (std::size_t k = 0; k < records.size(); ++k) {
        values.push_back(values_of(assessment.figures[k]));
        if (request.budget)
            values.back().push_back(table_value::of_flag(verdicts[k].best));
    }
    return values;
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

void insert_fields_before_note(record_table& table, const std::vector<std::string>& fields) {
    table.fields.insert(table.fields.end() - 1, fields.begin(), fields.end());
}

void insert_values_before_note(record_table& table, const std::vector<std::vector<table_value>>& values,
                               std::size_t first_row) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::vector<table_value>& row = table.rows[first_row + k];
        row.insert(row.end() - 1, values[k].begin(), values[k].end());
    }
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
    const std::vector<std::vector<table_value>> values = risk_record_values(
        request.risk, store->ok() ? store.get() : nullptr, inputs, data, records, problems);
    if (store->ok())
        for (const std::string& warning : unknown_risk_key_warnings(*store))
            notices.push_back(warning);

    record_table table = coverage_record_table(records);
    insert_fields_before_note(table, risk_record_fields(request.risk));
    insert_values_before_note(table, values, 0);
    return written(table, request.format, comparison.whole_farm_note, notices);
}
