#include "risk/column_help.h"

#include <array>

namespace {

constexpr std::array help{
    column_help{
        "coverage_level",
        "The share of your expected revenue the coverage guarantees; double-click a row to choose it.",
        "The coverage level: the guarantee is this share of the expected revenue (APH yield times the "
        "projected price). Double-click a row, or press Enter on it, to choose that level for the "
        "structure of the cell."},
    column_help{
        "guarantee_per_acre", "The revenue per acre below which the coverage starts to pay.",
        "The revenue guarantee per insured acre: the coverage level times the APH yield times the "
        "higher of the projected and harvest price. When the crop's revenue falls below it, the policy "
        "pays the difference."},
    column_help{"guarantee", "The revenue guarantee for all the insured acres, in dollars.",
                "The guarantee per acre times the insured acres: the total liability of the coverage."},
    column_help{"premium_per_acre", "The full premium per acre, before the subsidy.",
                "The premium per insured acre the rates give, before the government's share is taken off."},
    column_help{"premium", "The full premium for all the insured acres, before the subsidy.",
                "The premium in dollars for every insured acre, before the subsidy."},
    column_help{"subsidy_per_acre", "The part of the premium per acre the government pays.",
                "The subsidy per insured acre: the premium times the subsidy share of the coverage level and "
                "unit structure."},
    column_help{"subsidy", "The part of the premium the government pays, in dollars.",
                "The subsidy in dollars for every insured acre."},
    column_help{
        "producer_premium_per_acre", "What you pay per acre for this coverage, after the subsidy.",
        "The producer premium per insured acre: the premium less the subsidy, what you pay. It is what "
        "a per-acre budget is weighed against."},
    column_help{"producer_premium", "What you pay for all the crop's acres, after the subsidy.",
                "The producer premium in dollars for every insured acre of the crop (of the farm for the "
                "whole-farm unit). It is what a budget in dollars is weighed against."},
    column_help{
        "producer_premium_per_100", "What you pay for each $100 of guarantee.",
        "The producer premium per $100 of guarantee: a way to compare what coverage costs for what it "
        "guarantees. The lowest of each table is green."},
    column_help{"expected_payment_per_acre",
                "What the coverage pays back per acre on average, seasons with no payment included.",
                "The average payment per acre over the simulated seasons of prices and yields, the many that "
                "pay nothing included: a model estimate, not a promise. Its standard error is in the cell's "
                "tool tip."},
    column_help{"payment_chance", "In how many seasons out of 100 the coverage pays anything.",
                "The share of the simulated seasons in which the coverage pays anything at all."},
    column_help{
        "net_cost_per_acre", "What you pay per acre less what it is expected to pay back.",
        "The producer premium per acre less the expected payment per acre: what the coverage costs on "
        "average. Below zero it is expected to pay back more than it costs."},
    column_help{"loss_ratio", "Expected payments over the full premium.",
                "The expected payment over the full premium (the subsidy included): above 1, the coverage is "
                "expected to pay more than its whole premium."},
    column_help{
        "worst_tenth_revenue_per_acre",
        "Your revenue per acre in the worst 1 season of 10, with this coverage.",
        "The average revenue per acre over the worst tenth of the simulated seasons, with this "
        "coverage: crop revenue plus payment less the producer premium. Higher protects the bad years "
        "better; the cell's tool tip gives it without insurance."},
};

} // namespace

const column_help* column_help_of(std::string_view key) {
    for (const column_help& entry : help)
        if (entry.key == key)
            return &entry;
    return nullptr;
}
