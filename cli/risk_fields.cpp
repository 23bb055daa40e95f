#include "cli/risk_fields.h"

#include "cli/risk_options.h"
#include "model/farm_policy.h"
#include "platform/scenario_reader.h"
#include "risk/comparison_fields.h"
#include "risk/crop_yield_table.h"

namespace {

std::string written(const record_table& table, output_format format, const std::string& whole_farm_note,
                    const std::vector<crop_yield_figures>& crop_yields,
                    const std::vector<std::string>& notices) {
    switch (format) {
    case output_format::csv:
        return write_csv(table);
    case output_format::json:
        return write_json(
            table, {{"whole_farm_note", whole_farm_note}},
            {{"crop_yields", crop_yield_table(crop_yields)}, {"unit_yields", unit_yield_table(crop_yields)}},
            notices);
    case output_format::text:
        break;
    }
    return write_tab_separated(table);
}

} // namespace

record_payments risk_record_payments(const risk_request& request, const farm_policy& policy,
                                     const std::vector<std::string>& refused,
                                     const std::vector<coverage_record>& records,
                                     std::vector<std::string>& problems) {
    // --draws and --seed were read into the policy in place of its file's values.
    const risk_assumptions& assumptions = policy.risk;

    // A stored assumption no one can mean refuses the figures, as other inputs do.
    record_payments payments;
    if (refused.empty())
        payments.assessment = assess_coverage_risk(policy.inputs, *policy.data, assumptions, records);
    else
        payments.assessment.figures.resize(records.size());
    problems.insert(problems.end(), refused.begin(), refused.end());
    problems.insert(problems.end(), payments.assessment.problems.begin(), payments.assessment.problems.end());

    if (request.budget) {
        coverage_budget budget;
        budget.crop.fill(budget_limit{*request.budget, budget_basis::per_acre});
        budget.whole_farm = budget_limit{*request.budget, budget_basis::per_acre};
        budget.objective = request.objective.value_or(budget_objective::floor);
        payments.verdicts = judge_budget(records, payments.assessment, budget);
    } else if (policy.budget.any()) {
        // The scenario's own [Budget], as the desktop's window weighs it.
        payments.verdicts = judge_budget(records, payments.assessment, policy.budget);
    }
    return payments;
}

std::string comparison_risk_records_text(const risk_request& request, output_format format,
                                         const farm_policy& policy, const scenario_report& report,
                                         std::vector<std::string>& notices,
                                         std::vector<std::string>& problems) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    notices = comparison.notices;
    problems.insert(problems.end(), comparison.problems.begin(), comparison.problems.end());
    const std::vector<coverage_record> records = comparison_records(comparison);
    const record_payments payments =
        risk_record_payments(request, policy, report.risk_refused, records, problems);
    const record_table table = comparison_record_table(
        records, &payments.assessment, payments.verdicts.empty() ? nullptr : &payments.verdicts);
    return written(table, format, comparison.whole_farm_note, payments.assessment.crop_yields, notices);
}
