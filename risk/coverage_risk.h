#pragma once

#include "model/risk_assumptions.h"
#include "rating/coverage_comparison.h"
#include "risk/crop_yield_model.h"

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
    // producer premium per acre, and of revenue alone. Revenue and payment
    // together never fall below the guarantee, so a cell that pays in a tenth
    // of the seasons or more has guarantee - producer premium here.
    std::optional<double> bad_year_revenue_per_acre;
    std::optional<double> bad_year_revenue_uninsured_per_acre;
    // The average over the worst tenth (twentieth) of the seasons of the
    // same, with this coverage and without insurance.
    std::optional<double> worst_tenth_revenue_per_acre;
    std::optional<double> worst_tenth_revenue_uninsured_per_acre;
    std::optional<double> worst_twentieth_revenue_per_acre;
    std::optional<double> worst_twentieth_revenue_uninsured_per_acre;
    // On a crop's chosen units and enterprise cells: the crop's yield
    // variability at which the expected payment would equal the total
    // premium, on the same draws; empty where price risk alone pays more, or
    // no variability up to max_implied_variability would.
    std::optional<double> implied_yield_variability;

    bool operator==(const coverage_risk&) const = default;
};

inline constexpr double max_implied_variability = 3.0;

// The yield model of one rated crop, as the draws used it.
struct crop_yield_figures {
    int crop_number = 0;
    crop_yield_model model;
    double unit_variability = 0.0;       // each unit's, so the crop's pooled yield varies as the model says
    std::vector<unit_yield_model> units; // the units with a history of their own, by unit number

    bool operator==(const crop_yield_figures&) const = default;
};

struct risk_assessment {
    // One entry per record, in the records' order; empty for a refused cell.
    std::vector<std::optional<coverage_risk>> figures;
    // Every rated crop's yield model, in crop order; empty when no figure
    // could be formed.
    std::vector<crop_yield_figures> crop_yields;
    // Why no figure could be formed (assumptions no one can mean, correlations
    // that cannot hold together); the figures are then all empty.
    std::vector<std::string> problems;
};

// Draws the seasons once, from the policy's prices and volatilities and the
// assumptions, and prices every record's coverage on the same draws: unit
// payments max(0, guarantee - harvest price x yield) per acre; an enterprise
// unit on its units' revenue together; the whole-farm unit on its crops'
// revenue together. With the Harvest Guarantee Option the guarantee is
// recomputed at the higher of the entered and the harvest price. A unit's
// yield averages its APH yield x the crop's expected-yield factor.
risk_assessment assess_coverage_risk(const policy_inputs& inputs, const reference_data& data,
                                     const risk_assumptions& assumptions,
                                     const std::vector<coverage_record>& records);
