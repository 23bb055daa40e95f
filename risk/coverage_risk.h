#pragma once

#include "model/risk_assumptions.h"
#include "rating/coverage_comparison.h"

#include <optional>
#include <string>
#include <vector>

struct policy_inputs;
struct reference_data;

// What a cell's coverage buys on the simulated seasons. Dollar figures are to
// cents; per-acre figures are over the cell's insured acres, as its premiums
// are, and empty when nothing is insured. The figures that need the premium
// are empty when the cell's premiums are.
struct coverage_risk {
    double expected_payment = 0.0;    // mean payment in dollars
    double expected_payment_se = 0.0; // its Monte Carlo standard error, dollars
    double payment_chance = 0.0;      // share of seasons that pay, 0..1, to 4 places
    std::optional<double> expected_payment_per_acre;
    std::optional<double> net_cost_per_acre; // producer premium less expected payment, per acre
    std::optional<double> loss_ratio;        // expected payment over total premium, to 4 places
    // The 1-in-10 bad year: the 10th percentile of revenue + payment -
    // producer premium per acre, and of revenue alone.
    std::optional<double> bad_year_revenue_per_acre;
    std::optional<double> bad_year_revenue_uninsured_per_acre;

    bool operator==(const coverage_risk&) const = default;
};

struct risk_assessment {
    // One entry per record, in the records' order; empty for a refused cell.
    std::vector<std::optional<coverage_risk>> figures;
    // Why no figure could be formed (assumptions no one can mean, correlations
    // that cannot hold together); the figures are then all empty.
    std::vector<std::string> problems;
};

// Draws the seasons once, from the policy's prices and volatilities and the
// assumptions, and prices every record's coverage on the same draws: unit
// payments max(0, guarantee - harvest price x yield) per acre; an enterprise
// unit on its units' revenue together; the whole-farm unit on its crops'
// revenue together. With the Harvest Guarantee Option the guarantee is
// recomputed at the higher of the entered and the harvest price.
risk_assessment assess_coverage_risk(const policy_inputs& inputs, const reference_data& data,
                                     const risk_assumptions& assumptions,
                                     const std::vector<coverage_record>& records);
