#include "rating/checked_pages.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/county_questions.h"
#include "model/policy_input_check.h"
#include "model/policy_inputs.h"
#include "rating/rate.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_combination.h"
#include "text/c_format.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> figure_names{"revenue guarantee", "premium per acre",
                                                       "total premium", "subsidy", "producer premium"};

std::string figure_fault(double value) {
    return std::isfinite(value) ? "is too large to show" : "is not a finite number";
}

// A diagnostic line written with "%lf" shows "inf" or "nan" for a figure that
// is not finite; such a line is not shown.
bool has_non_finite_text(const std::string& line) {
    return line.find("inf") != std::string::npos || line.find("nan") != std::string::npos;
}

// A premium rate above 1 asks more than the liability: no coefficients that
// can be meant give it, so the figure is refused and the table named.
bool is_credible_rate(double rate) {
    return !(rate > 1.0);
}

std::string table_label(int state_fips, bool whole_farm) {
    const rated_state* state = find_rated_state(state_fips);
    if (state && whole_farm)
        state = find_rated_state(state->whole_farm_table_fips);
    const char* kind = whole_farm ? "whole-farm" : "single-crop";
    return state ? c_format("the %s table of %s (%d)", kind, state->name, state->state_fips)
                 : c_format("the %s table", kind);
}

std::string rate_fault(std::string_view what, double rate, int state_fips, bool whole_farm) {
    return c_format("%s: the premium rate %.4f is above 1, a premium larger than the liability; %s in use "
                    "cannot give it (check it with zavo data-check)",
                    what, rate, table_label(state_fips, whole_farm));
}

void take_texts(const std::vector<input_problem>& from, std::vector<std::string>& into) {
    for (const input_problem& problem : from)
        into.push_back(problem.text);
}

} // namespace

bool is_shown_figure(double value) {
    return std::isfinite(value) && std::fabs(value) < largest_shown_figure;
}

namespace {

// Rates through `rate` unless the crop's inputs cannot be meant, then empties
// what cannot be shown.
template <typename Rate>
checked_crop_page checked_crop_page_of(const policy_inputs& inputs, int crop_number,
                                       const std::vector<input_problem>& input_problems, Rate rate) {
    checked_crop_page page;
    if (!is_crop_number(crop_number))
        return page;
    take_texts(crop_input_problems(input_problems, crop_number), page.problems);
    if (!page.problems.empty())
        return page;

    page.results = rate();
    page.rated = true;
    const std::string_view crop = crop_display_name(crop_number);
    for (std::size_t k = 0; k < page.results.rows.size(); ++k) {
        std::optional<row_results>& row = page.results.rows[k];
        if (!row)
            continue;
        const std::array<double, 5> figures{row->revenue_guarantee, row->premium_per_acre, row->total_premium,
                                            row->subsidy, row->producer_premium};
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (is_shown_figure(figures[f]))
                continue;
            page.problems.push_back(std::string(crop) + " unit " + std::to_string(k + 1) + ": the " +
                                    std::string(figure_names[f]) + " " + figure_fault(figures[f]));
            row.reset();
            break;
        }
        if (row && page.results.premiums_rated() && !is_credible_rate(row->premium_rate)) {
            page.problems.push_back(rate_fault(std::string(crop) + " unit " + std::to_string(k + 1),
                                               row->premium_rate, inputs.state_fips, false));
            row.reset();
        }
    }
    if (page.results.enterprise_premium_rate && page.results.premiums_rated() &&
        !is_credible_rate(*page.results.enterprise_premium_rate)) {
        page.problems.push_back(rate_fault(std::string(crop) + " enterprise unit",
                                           *page.results.enterprise_premium_rate, inputs.state_fips, false));
        page.results.rate_summary_line.reset();
    }
    if (page.results.rate_summary_line && has_non_finite_text(*page.results.rate_summary_line)) {
        page.problems.push_back(std::string(crop) + ": the premium rate is not a finite number");
        page.results.rate_summary_line.reset();
    }
    if (has_non_finite_text(page.results.averages_line)) {
        page.problems.push_back(std::string(crop) + ": the enterprise averages are not finite numbers");
        page.results.averages_line.clear();
    }
    return page;
}

template <typename Rate>
checked_whole_farm_page checked_whole_farm_page_of(const policy_inputs& inputs, const reference_data& data,
                                                   const std::vector<input_problem>& input_problems,
                                                   Rate rate) {
    checked_whole_farm_page page;
    take_texts(whole_farm_input_problems(inputs, data, input_problems), page.problems);
    if (!page.problems.empty()) {
        for (const int c : all_crops())
            page.figures.crop_row(c).label = crop_display_name(c);
        page.figures.farm_row().label = "Whole Farm";
        for (whole_farm_page_row& row : page.figures.rows)
            row.blank = true;
        return page;
    }

    page.figures = rate();
    page.rated = true;
    for (whole_farm_page_row& row : page.figures.rows) {
        const std::array<double, 5> figures{row.guarantee_per_acre, row.premium_per_acre,
                                            row.total_premium.value_or(0.0), row.subsidy,
                                            row.producer_premium};
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (is_shown_figure(figures[f]))
                continue;
            const std::string_view name = f == 0 ? std::string_view("guarantee") : figure_names[f];
            page.problems.push_back(row.label + ": the " + std::string(name) + " " +
                                    figure_fault(figures[f]));
            row.blank = true;
            break;
        }
        if (!row.blank && row.premiums_rated && !is_credible_rate(row.premium_rate)) {
            const bool farm = &row == &page.figures.farm_row();
            // A rate the minimum-rate rule raised comes from the crops' single-crop rates.
            const bool whole_farm_table = farm && !page.figures.results.rate_limited;
            page.problems.push_back(
                rate_fault(row.label, row.premium_rate, inputs.state_fips, whole_farm_table));
            row.blank = true;
            if (farm)
                page.figures.limited_line.clear();
        }
    }
    if (has_non_finite_text(page.figures.limited_line)) {
        page.problems.push_back("Whole Farm: the limited premium rate is not a finite number");
        page.figures.limited_line.clear();
    }
    if (has_non_finite_text(page.figures.status_line)) {
        page.problems.push_back("Whole Farm: the rating averages are not finite numbers");
        page.figures.status_line.clear();
    }
    return page;
}

} // namespace

checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, const policy_derived& start,
                                         int crop_number, const reference_data& data, alert_sink& alerts) {
    return checked_crop_page_of(inputs, crop_number, check_policy_inputs(inputs),
                                [&] { return rate_crop_page(inputs, start, crop_number, data, alerts); });
}

checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, int crop_number,
                                         const reference_data& data, alert_sink& alerts) {
    return checked_crop_page_of(inputs, crop_number, check_policy_inputs(inputs),
                                [&] { return rate_crop_page(inputs, crop_number, data, alerts); });
}

checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, int crop_number,
                                         const rating_place& place, const reference_data& data,
                                         alert_sink& alerts,
                                         const std::vector<input_problem>& input_problems) {
    return checked_crop_page_of(inputs, crop_number, input_problems, [&] {
        const rating_frame frame{inputs, data, place, alerts};
        return rate_crop_page(frame, fresh_record(frame), crop_number);
    });
}

std::vector<input_problem> combination_test_input_problems(const policy_inputs& inputs,
                                                           const reference_data& data, int first_pattern,
                                                           int last_pattern) {
    const county_values county = lookup_county_values(data, inputs.state_fips, inputs.county_fips);
    // The page is loaded with the user's ticks first, then each pattern ticks its own.
    per_crop<bool> rated = ask_crop_questions(inputs, county).rated;
    policy_inputs ticked = inputs;
    // Patterns tick by their low bits, so any run of 64 holds every combination.
    for (long long wide = first_pattern;
         wide <= last_pattern && wide < static_cast<long long>(first_pattern) + combination_pattern_count;
         ++wide) {
        for (const int c : whole_farm_crops())
            ticked.crop_selected[c] = pattern_has_crop(static_cast<int>(wide), c);
        const crop_questions questions = ask_crop_questions(ticked, county);
        for (const int c : all_crops())
            rated[c] = rated[c] || questions.rated[c];
    }
    std::vector<input_problem> out;
    for (const input_problem& problem : check_policy_inputs(inputs))
        if (problem.crop_number == 0 || (is_crop_number(problem.crop_number) && rated[problem.crop_number]))
            out.push_back(problem);
    return out;
}

checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const policy_derived& start,
                                                     const reference_data& data, alert_sink& alerts) {
    return checked_whole_farm_page_of(inputs, data, check_policy_inputs(inputs),
                                      [&] { return rate_whole_farm(inputs, start, data, alerts); });
}

checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const reference_data& data,
                                                     alert_sink& alerts) {
    return checked_whole_farm_page_of(inputs, data, check_policy_inputs(inputs),
                                      [&] { return rate_whole_farm(inputs, data, alerts); });
}

checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const rating_place& place,
                                                     const reference_data& data, alert_sink& alerts,
                                                     const std::vector<input_problem>& input_problems) {
    return checked_whole_farm_page_of(inputs, data, input_problems, [&] {
        const rating_frame frame{inputs, data, place, alerts};
        return rate_whole_farm_page(frame, fresh_record(frame));
    });
}
