#include "rating/whole_farm_rate.h"

#include "model/alert_sink.h"
#include "model/policy_inputs.h"
#include "rating/columns.h"
#include "rating/derived_record.h"
#include "rating/rating_frame.h"
#include "text/c_format.h"
#include "text/rounding.h"

whole_farm_guarantee whole_farm_guarantee_of(const rating_frame& frame, const policy_derived& record) {
    const policy_inputs& inputs = frame.inputs;
    whole_farm_guarantee g;
    g.guarantee_65_per_acre = record.guarantee_65_per_acre;
    g.liability_share = record.liability_share;

    // Insured acres and the guarantee at 65% per crop; liability of the whole-farm crops.
    double total_liability = 0.0;
    for (const int crop : all_crops()) {
        if (!frame.place.crops.rated[crop])
            continue;
        double yield_sum = 0.0;
        for (const insurance_unit& unit : inputs.units(crop)) {
            g.acres[crop] += unit.insured_acres();
            yield_sum += unit.insured_acres() * unit.aph_yield;
        }
        // A rated crop without acres has no guarantee per acre: 0.
        g.guarantee_65_per_acre[crop] =
            g.acres[crop] == 0.0 ? 0.0
                                 : round_to_places(inputs.price[crop] * yield_sum / g.acres[crop] * 0.65, 2);
        if (frame.place.crops.in_whole_farm[crop])
            total_liability += g.guarantee_65_per_acre[crop] * g.acres[crop];
    }

    double expected_revenue = 0.0;
    double sub_sum = 0.0;
    double whole_farm_acres = 0.0;
    for (const int crop : whole_farm_crops()) {
        expected_revenue += record.yldbar[crop] * inputs.price[crop] * g.acres[crop];
        sub_sum += g.acres[crop] * record.sub[crop];
        whole_farm_acres += g.acres[crop];
    }
    // Without whole-farm acres there is nothing to average: both figures are 0.
    const double k = inputs.whole_farm_coverage_level / 100.0;
    g.guarantee_per_acre =
        whole_farm_acres == 0.0 ? 0.0 : round_to_places(k * expected_revenue / whole_farm_acres, 2);
    g.sub = whole_farm_acres == 0.0 ? 0.0 : sub_sum / whole_farm_acres;

    if (total_liability != 0.0) {
        for (const int crop : whole_farm_crops())
            g.liability_share[crop] =
                round_to_places(g.acres[crop] * g.guarantee_65_per_acre[crop] / total_liability, 4);
    } else {
        g.liability_share.fill(0.0);
    }
    return g;
}

whole_farm_variables whole_farm_variables_of(const rating_frame& frame, const policy_derived& record) {
    return whole_farm_variables_of(frame.inputs, record.aph_bar_sections, record.liability_share,
                                   record.yldbar, record.county_yield_max);
}

int whole_farm_b_value_column(const rating_frame& frame) {
    return whole_farm_column(frame.place.state, frame.place.region,
                             whole_farm_combination_code(frame.place.crops.in_whole_farm),
                             frame.inputs.harvest_guarantee_whole_farm);
}

whole_farm_regression rate_whole_farm_regression(const rating_frame& frame, const policy_derived& record) {
    whole_farm_regression regression;
    policy_derived& d = regression.derived;
    d = record;
    record_rate_variables(d, frame.inputs);
    record_whole_farm_guarantee(d, whole_farm_guarantee_of(frame, d));
    record_county_yields(d, frame.place.county.county_yield);

    regression.column = whole_farm_b_value_column(frame);
    if (regression.column != no_column) {
        const whole_farm_term_values x = whole_farm_terms(whole_farm_variables_of(frame, d));
        regression.rate =
            round_to_places(whole_farm_sum(frame.place.whole_farm_table, regression.column, x), 4);
    } else {
        alert_missing_whole_farm_column(frame, regression.column);
    }
    return regression;
}

void alert_missing_whole_farm_column(const rating_frame& frame, int column) {
    int crops_in_whole_farm = 0;
    for (const int crop : all_crops())
        if (frame.place.crops.in_whole_farm[crop])
            ++crops_in_whole_farm;
    if (crops_in_whole_farm > 1)
        frame.alerts.alert(c_format("Invalid b value index %ld", column));
}
