/*
 * Computes policy_rating's enterprise and whole-farm crop premium rates. Each rate first refreshes
 * the county yields and rebuilds the crop's enterprise unit: acre-weighted base rate and yield,
 * largest county yield and selected guarantee. It then applies the sections factor to every crop's
 * mean rate through a memo. Next it picks a B-value column from the county and the
 * harvest-guarantee option, sums the x terms in that column and rounds to 4 places. The two kinds
 * differ only in the coverage level and coverage product given to crop_terms. The term accessors
 * recompute terms from the policy's current state, so they reflect the last build_enterprise_unit
 * and apply_sections_factor.
 */
#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/single_crop_terms.h"
#include "text/rounding.h"

#include <bit>
#include <cstdint>

namespace {

// The enterprise weighting uses the single-precision 0.9, not the double of the unit terms.
constexpr double enterprise_rate_factor = static_cast<double>(0.9f);
// Corn's discount per section is 0.4 in single precision over nine; the other crops' 0.5 / 9.
constexpr double corn_sections_slope = static_cast<double>(0.4f);
// Exactly 0.5 in double; only corn's slope carries the single-precision value.
constexpr double other_sections_slope = 0.5;

// Below 10 sections the factor falls linearly from 1.0 at one section. For example, corn at 5
// sections gives 1 - 4 x (0.4f / 9) ≈ 0.8222, and another crop gives 1 - 4 x 0.5 / 9 ≈ 0.7778. At
// 10 or more it is fixed: 0.6 for corn and canola, 0.5 for the rest.
double sections_factor(int crop_number, int sections) {
    if (sections < 10) {
        const double slope = crop_number == crop_corn ? corn_sections_slope : other_sections_slope;
        // sections - 1 as a whole number; widened first so no input overflows.
        const auto extra_sections = static_cast<double>(static_cast<std::int64_t>(sections) - 1);
        return 1.0 - extra_sections * (slope / 9.0);
    }
    return crop_number == crop_corn || crop_number == crop_canola ? 0.6 : 0.5;
}

// Terms shared by the enterprise and the whole-farm crop forms: coverage is
// the percent of indexes 3, 4 and 9, coverage_product the fraction of 12 and 13.
single_crop_terms crop_terms(const policy_rating& policy, int crop_number, int coverage,
                             double coverage_product, bool coverage_product_needs_yield) {
    const double r = policy.aph_bar_sections[crop_number];
    // The yield ratio uses the mean yield rounded to one place, while has_yldbar tests the
    // unrounded mean.
    const double ybar = round_to_places(policy.yldbar[crop_number], 1);
    const double m = policy.county_yield_max[crop_number];
    const double v = policy.inputs().price_volatility[crop_number];
    const double cov = coverage / 100.0;
    // With no positive county yield among the units, m stays 0. Every term built on y is then 0
    // instead of dividing by zero.
    const bool has_max = m != 0.0;
    const double y = has_max ? ybar / m : 0.0;
    const bool has_yldbar = policy.yldbar[crop_number] != 0.0;

    single_crop_terms x{};
    x[0] = 1.0;
    x[1] = r;
    x[2] = r * r;
    x[3] = cov;
    x[4] = squared_percent(coverage) / 10000.0;
    x[5] = has_max ? y : 0.0;
    x[6] = has_max ? y * y : 0.0;
    x[7] = v;
    x[8] = v * v;
    x[9] = cov * r;
    x[10] = has_max ? y * r : 0.0;
    x[11] = r * v;
    x[12] = has_max ? y * coverage_product : 0.0;
    // Only the enterprise form asks for a yield check. The whole-farm form's coverage_product is
    // the level over 100 whatever the yield.
    x[13] = coverage_product_needs_yield && !has_yldbar ? 0.0 : coverage_product * v;
    x[14] = has_max ? y * v : 0.0;
    return x;
}

// K: the selected guarantee over price x mean yield, to 4 places; 0 when that product is 0.
double effective_coverage(const policy_rating& policy, int crop_number) {
    const double revenue = policy.inputs().price[crop_number] * policy.yldbar[crop_number];
    if (revenue == 0.0)
        return 0.0;
    // Example: guarantee 480 over 4.00 x 150 = 600 gives 0.8.
    return round_to_places(policy.enterprise_guarantee_per_acre[crop_number] / revenue, 4);
}

} // namespace

single_crop_terms enterprise_terms(const policy_rating& policy, int crop_number) {
    const int coverage = policy.inputs().enterprise_coverage_level[crop_number];
    return crop_terms(policy, crop_number, coverage, effective_coverage(policy, crop_number), true);
}

single_crop_terms whole_farm_crop_terms(const policy_rating& policy, int crop_number) {
    const int coverage = policy.inputs().whole_farm_coverage_level;
    return crop_terms(policy, crop_number, coverage, coverage / 100.0, false);
}

// Rebuilt from scratch on each call: the four values are zeroed, then accumulated with each unit's
// insured_acres() as weight. Example: 100 acres at base rate 0.1 and 50 at 0.2 give (10 + 10) /
// 150 ≈ 0.1333, then times 0.9f.
void policy_rating::build_enterprise_unit(int crop_number) {
    if (!is_crop_number(crop_number))
        return;
    county_yield_max[crop_number] = 0.0;
    sub[crop_number] = 0.0;
    yldbar[crop_number] = 0.0;
    aph_bar[crop_number] = 0.0;
    double total_weight = 0.0;
    for (const insurance_unit& unit : inputs().units(crop_number)) {
        const double w = unit.insured_acres();
        aph_bar[crop_number] += unit.base_rate() * w;
        yldbar[crop_number] += w * unit.aph_yield;
        if (unit.county_yield > county_yield_max[crop_number])
            county_yield_max[crop_number] = unit.county_yield;
        total_weight += w;
    }
    // No units or a zero total weight leave aph_bar and yldbar at 0, and so the guarantee below at
    // 0.
    if (total_weight != 0.0) {
        aph_bar[crop_number] = aph_bar[crop_number] / total_weight * enterprise_rate_factor;
        yldbar[crop_number] = yldbar[crop_number] / total_weight;
    } else {
        aph_bar[crop_number] = 0.0;
        yldbar[crop_number] = 0.0;
    }
    // The selected revenue guarantee follows the current inputs, whichever
    // page rates the enterprise unit first.
    enterprise_guarantee_per_acre[crop_number] = inputs().price[crop_number] * yldbar[crop_number] *
                                                 (inputs().enterprise_coverage_level[crop_number] / 100.0);
}

void policy_rating::apply_sections_factor() {
    for (const int crop : all_crops()) {
        sections_memo& memo = sections_memo_[crop];
        // Every crop rate applies the factor to all crops again; a crop whose
        // mean rate and sections are as last time gets last time's result.
        if (!memo.valid || std::bit_cast<std::uint64_t>(aph_bar[crop]) != memo.aph_bar_bits ||
            inputs().sections[crop] != memo.sections) {
            memo.aph_bar_bits = std::bit_cast<std::uint64_t>(aph_bar[crop]);
            memo.sections = inputs().sections[crop];
            // Rounded to 4 places. Example: 0.12 for corn at 5 sections gives 0.12 x 0.8222 ≈
            // 0.098667, rounded to 0.0987.
            memo.result = round_to_places(aph_bar[crop] * sections_factor(crop, memo.sections), 4);
            memo.valid = true;
        }
        aph_bar_sections[crop] = memo.result;
    }
}

namespace {

enum class crop_rate_kind { enterprise, whole_farm_crop };

single_crop_terms terms_of(const policy_rating& policy, int crop_number, crop_rate_kind kind) {
    return kind == crop_rate_kind::enterprise ? enterprise_terms(policy, crop_number)
                                              : whole_farm_crop_terms(policy, crop_number);
}

double checked_term(const policy_rating& policy, int x_index, int crop_number, crop_rate_kind kind) {
    if (x_index < 0 || x_index >= single_crop_term_count) {
        // A bad index alerts and yields 0, while a bad crop number below yields 0 without an
        // alert.
        policy.alert(invalid_x_index_message);
        return 0.0;
    }
    if (!is_crop_number(crop_number))
        return 0.0;
    return terms_of(policy, crop_number, kind)[static_cast<std::size_t>(x_index)];
}

double checked_sum(const policy_rating& policy, int column, int crop_number, crop_rate_kind kind) {
    if (!is_crop_number(crop_number))
        return 0.0;
    return single_crop_sum(policy, column, terms_of(policy, crop_number, kind));
}

// Both crop rates refresh the county, rebuild the crop's enterprise unit and
// the sections factor, then sum the terms in the column the option selects.
double crop_rate(policy_rating& policy, int crop_number, crop_rate_kind kind) {
    // The county and its yields are refreshed before the crop check, so even an invalid crop
    // number updates county_yield.
    const county_values county = policy.county();
    policy.county_yield = county.county_yield;
    if (!is_crop_number(crop_number))
        return 0.0;
    policy.build_enterprise_unit(crop_number);
    policy.apply_sections_factor();
    const bool option = kind == crop_rate_kind::enterprise ? policy.inputs().harvest_guarantee[crop_number]
                                                           : policy.inputs().harvest_guarantee_whole_farm;
    const int column = policy.b_value_column(crop_number, county.sd_east, county.mn_north, option);
    // No column for this crop and option gives a rate of 0 without summing any terms.
    if (column == -1)
        return 0.0;
    // Sums through the member methods, which rebuild the terms from the unit and sections factor
    // just computed.
    const double sum = kind == crop_rate_kind::enterprise
                           ? policy.sum_enterprise_terms(column, crop_number)
                           : policy.sum_whole_farm_crop_terms(column, crop_number);
    return round_to_places(sum, 4);
}

} // namespace

double policy_rating::enterprise_x_term(int x_index, int crop_number) const {
    return checked_term(*this, x_index, crop_number, crop_rate_kind::enterprise);
}

double policy_rating::sum_enterprise_terms(int column, int crop_number) const {
    return checked_sum(*this, column, crop_number, crop_rate_kind::enterprise);
}

double policy_rating::enterprise_premium_rate(int crop_number) {
    return crop_rate(*this, crop_number, crop_rate_kind::enterprise);
}

double policy_rating::whole_farm_crop_x_term(int x_index, int crop_number) const {
    return checked_term(*this, x_index, crop_number, crop_rate_kind::whole_farm_crop);
}

double policy_rating::sum_whole_farm_crop_terms(int column, int crop_number) const {
    return checked_sum(*this, column, crop_number, crop_rate_kind::whole_farm_crop);
}

double policy_rating::whole_farm_crop_premium_rate(int crop_number) {
    return crop_rate(*this, crop_number, crop_rate_kind::whole_farm_crop);
}
