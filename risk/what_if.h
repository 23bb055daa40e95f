#pragma once

#include "county/crops.h"
#include "rating/coverage_comparison.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct policy_inputs;
struct reference_data;

// One season the user names, and what each cell of the comparison would pay
// in it, by the policy's own arithmetic (risk/payment_rules.h).

// A crop's yield: a percentage of each unit's APH yield, or the same yield
// per acre (crop_yield_unit: bu or lb) on every unit.
struct what_if_yield {
    enum class kind { percent_of_aph, per_acre };
    kind type = kind::percent_of_aph;
    double value = 100.0;

    bool operator==(const what_if_yield&) const = default;
};

struct what_if_crop {
    double harvest_price = 0.0;
    what_if_yield yield;

    bool operator==(const what_if_crop&) const = default;
};

// A season for every crop; a crop the records do not rate is not read.
struct what_if_season {
    per_crop<what_if_crop> crops;
};

// The season the policy expects: each crop's entered price and its APH yield.
what_if_season expected_season(const policy_inputs& inputs);

// The crop's yield per acre at 100% of APH: its units' APH yields weighted by
// insured acres; empty without insured acres.
std::optional<double> crop_aph_yield(const policy_inputs& inputs, int crop);

// The yield below which a cell pays, at one set of harvest prices; a yield
// exactly at it pays nothing. Rounded down (to 2 places) so that a yield below
// the figure always pays.
struct break_even_yield {
    // As a percentage of APH reached on every unit (of every crop for the
    // whole farm); empty without APH yields.
    std::optional<double> percent_of_aph;
    // The same yield per acre on every unit of the crop, which for an
    // enterprise unit is the crop's average yield; empty for the whole farm.
    std::optional<double> per_acre;

    bool operator==(const break_even_yield&) const = default;
};

// What one cell pays in the season. Dollars are to cents; per-acre figures
// are over the cell's insured acres.
struct what_if_figures {
    double revenue_per_acre = 0.0; // harvest price x yield, before any payment
    double payment = 0.0;
    double payment_per_acre = 0.0;
    // Revenue + payment - producer premium, per acre; empty when the cell's
    // premiums are.
    std::optional<double> left_per_acre;
    break_even_yield at_entered_price;
    break_even_yield at_harvest_price;

    bool operator==(const what_if_figures&) const = default;
};

struct what_if_result {
    // One entry per record, in the records' order; empty for a refused cell,
    // one without a guarantee, or every cell when the season is refused.
    std::vector<std::optional<what_if_figures>> figures;
    // Why a value of the season cannot be meant, for a crop the policy rates
    // ("Corn harvest price must be a number above 0"), one line each.
    std::vector<std::string> problems;
};

// Prices every record in the season: a unit pays max(0, guarantee x harvest
// factor - harvest price x yield) per acre; an enterprise unit on its units'
// revenue together; the whole farm on its crops' revenue together, its
// guarantee raised by the whole-farm factor. The records are the comparison's
// (comparison_records) or the policy's own (chosen_records).
what_if_result assess_what_if(const policy_inputs& inputs, const reference_data& data,
                              const std::vector<coverage_record>& records, const what_if_season& season);

// Three harvest prices by three yields for one record: cell [p][y] is the
// season with every crop's harvest price from prices[p] and yield from
// yields[y]. Empty cells as assess_what_if leaves them.
struct what_if_grid {
    std::array<std::array<std::optional<what_if_figures>, 3>, 3> cells;
    std::vector<std::string> problems;
};
what_if_grid what_if_grid_of(const policy_inputs& inputs, const reference_data& data,
                             const coverage_record& record, const std::array<per_crop<double>, 3>& prices,
                             const std::array<per_crop<what_if_yield>, 3>& yields);

// A price as the user would write it: "$4.62", or as many places (up to 4) as it has.
std::string price_as_written(double price);

// Which prices a break-even figure was formed at.
enum class break_even_price { entered, harvest };

// The break-even figure as a sentence for the farmer: "at $4.62, 75% units
// pay when your yield falls below 116 bu/acre" (a crop of several units: "your
// yields fall below 83% of APH"; the enterprise unit: "your average yield";
// the whole farm: a percentage of APH on every crop), in whole bushels
// (pounds) or percents rounded down. Empty when the figure is.
std::string break_even_sentence(const policy_inputs& inputs, const what_if_season& season,
                                const coverage_record& record, const what_if_figures& figures,
                                break_even_price at);
