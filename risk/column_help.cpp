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
    column_help{
        "harvest_price", "The price at harvest you want to try; it starts at the projected price.",
        "What if the harvest price is this? The payments and what you are left with are worked out "
        "at it. It starts at the price entered for the crop; type another, such as a price you fear."},
    column_help{"yield", "The yield you want to try: a share of your APH yield, or per acre.",
                "What if your yield is this? As a percentage of each unit's APH yield (100% is a normal "
                "year), or the same bushels (pounds) per acre on every unit. It starts at 100% of APH."},
    column_help{"payment_per_acre", "What the coverage would pay per acre at that price and yield.",
                "The payment per insured acre in the season you named: the guarantee (raised when the "
                "harvest price is higher, with the Harvest Guarantee Option) less the revenue you would "
                "have, when that is below it."},
    column_help{"left_per_acre", "What you would have per acre: crop revenue plus payment less premium.",
                "What you are left with per insured acre in the season you named: the harvest price times "
                "your yield, plus what the coverage pays, less the producer premium you paid for it."},
    column_help{"break_even_percent", "It pays when your yield falls below this share of APH, at this price.",
                "The yield, as a percentage of APH, below which the coverage pays when the harvest price "
                "stays at the projected price. Rounded down, so any yield below it pays."},
    column_help{"break_even_yield", "It pays when your yield per acre falls below this, at this price.",
                "The yield per acre below which the coverage pays when the harvest price stays at the "
                "projected price; for several units, the same yield on every unit. Rounded down, so any "
                "yield below it pays."},
    column_help{"harvest_break_even_percent",
                "It pays when your yield falls below this share of APH, at the harvest price you named.",
                "The yield, as a percentage of APH, below which the coverage pays at the harvest price you "
                "named. Rounded down, so any yield below it pays."},
    column_help{"harvest_break_even_yield",
                "It pays when your yield per acre falls below this, at the harvest price you named.",
                "The yield per acre below which the coverage pays at the harvest price you named; for "
                "several units, the same yield on every unit. Rounded down, so any yield below it pays."},
};

} // namespace

const column_help* column_help_of(std::string_view key) {
    for (const column_help& entry : help)
        if (entry.key == key)
            return &entry;
    return nullptr;
}
