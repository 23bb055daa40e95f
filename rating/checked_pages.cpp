/*
 * Wraps the rating of crop pages and the whole-farm page with checks that keep unshowable results
 * from a user. Input problems that apply to the page refuse it before anything is rated. Otherwise
 * the page is rated through the callable it is given. Each row's figures must then be finite and
 * below largest_shown_figure, and its premium rate must lie in 0..1, with and without its loads. A
 * row failing either check is emptied and named in a problem that lays the cause on inputs outside
 * the tables' read range or on the state's table. Printed summary lines are dropped when they show
 * "inf", "nan" or too many digits.
 */
#include "rating/checked_pages.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/county_questions.h"
#include "model/policy_input_check.h"
#include "model/policy_inputs.h"
#include "rating/rate.h"
#include "rating/rating_frame.h"
#include "rating/table_read_range.h"
#include "rating/whole_farm_combination.h"
#include "text/c_format.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

// The order matches the five-figure arrays built for each row; whole-farm rows replace the first
// name with "guarantee".
constexpr std::array<std::string_view, 5> figure_names{"revenue guarantee", "premium per acre",
                                                       "total premium", "subsidy", "producer premium"};

// Only reached for values that failed is_shown_figure, so a finite value here can only be too
// large.
std::string figure_fault(double value) {
    return std::isfinite(value) ? "is too large to show" : "is not a finite number";
}

// A diagnostic line written with "%lf" shows "inf" or "nan" for a figure that
// is not finite, and every digit of one too large to show; such a line is
// not shown. Why not, or empty.
std::string line_fault(const std::string& line) {
    // Any "inf" or "nan" anywhere in the line, including "-inf" and "-nan", refuses it.
    if (line.find("inf") != std::string::npos || line.find("nan") != std::string::npos)
        return "not finite numbers";
    // More whole digits than a figure below largest_shown_figure has.
    const auto most_digits = static_cast<std::size_t>(std::log10(largest_shown_figure));
    std::size_t run = 0;
    for (const char c : line) {
        // Counts consecutive digits; any other character, such as '.', ',' or '-', resets the run,
        // so the six decimals after a point count separately.
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > most_digits)
            return "too large to show";
    }
    return {};
}

// "the premium rate 1.2345 is above 1", or past the digits a rate has "the
// premium rate is 10 or more".
std::string rate_phrase(double rate, std::string_view bound) {
    // Below most_printed_rate the rate prints with four decimals. At or past it only the bound is
    // printed, so a huge rate never spills its digits.
    if (std::fabs(rate) < most_printed_rate)
        return c_format("the premium rate %.4f is %s", rate, bound);
    return c_format(rate < 0.0 ? "the premium rate is -%g or less" : "the premium rate is %g or more",
                    most_printed_rate);
}

// Why a premium cannot be shown for its rate, empty when it can: a rate below
// 0 gives a negative premium, a rate above 1 asks more than the liability,
// and so does a premium above the liability after every load on it.
std::string rate_problem(double rate, double loaded_rate, std::string_view loads) {
    // Checks run in order (non-finite, below 0, above 1, then loaded above 1) and only the first
    // failure is reported. A rate of 0.05 loaded to 1.2 gives "the premium rate 0.0500 with its
    // loads (...) is 1.2000 of the liability...".
    if (!std::isfinite(rate))
        return "the premium rate is not a finite number";
    if (rate < 0.0)
        return rate_phrase(rate, "below 0") + ", a negative premium";
    if (rate > 1.0)
        return rate_phrase(rate, "above 1") + ", a premium larger than the liability";
    if (loaded_rate > 1.0)
        return c_format("the premium rate %.4f with its loads (%s) is %s the liability, a premium larger "
                        "than the liability",
                        rate, loads,
                        loaded_rate < most_printed_rate ? c_format("%.4f of", loaded_rate)
                                                        : c_format("%g or more times", most_printed_rate));
    return {};
}

constexpr std::string_view unit_loads = "prevented planting, unit factor, optional-unit load";

// A whole-farm label follows whole_farm_table_fips to the state whose table is used; an unknown
// state gives a label without a name or code.
std::string table_label(int state_fips, bool whole_farm) {
    const rated_state* state = find_rated_state(state_fips);
    if (state && whole_farm)
        state = find_rated_state(state->whole_farm_table_fips);
    const char* kind = whole_farm ? "whole-farm" : "single-crop";
    return state ? c_format("the %s table of %s (%d)", kind, state->name, state->state_fips)
                 : c_format("the %s table", kind);
}

std::string outside_inputs_text(const std::vector<std::string>& outside) {
    // Items are joined with "; " after the lead phrase, which itself begins with "; " so it can
    // follow the problem text.
    std::string text = "; it is rated from inputs outside those the tables are read at: ";
    for (std::size_t k = 0; k < outside.size(); ++k)
        text += (k == 0 ? "" : "; ") + outside[k];
    return text;
}

// A figure that cannot be shown, with the inputs far outside the tables' range that lead to it.
std::string figure_problem(std::string_view what, std::string_view figure, double value,
                           const std::vector<std::string>& outside) {
    return std::string(what) + ": the " + std::string(figure) + " " + figure_fault(value) +
           (outside.empty() ? "" : outside_inputs_text(outside));
}

// A refused rate is laid to the inputs when they lie outside what the tables
// are read at, otherwise to the table that gave it; a premium the loads
// raised above the liability is laid to no table.
std::string rate_fault(std::string_view what, const std::string& problem, double rate,
                       const std::vector<std::string>& outside, int state_fips, bool whole_farm) {
    // Inputs outside the read range take precedence, and the table is then not named.
    std::string text = std::string(what) + ": " + problem;
    if (!outside.empty())
        return text + outside_inputs_text(outside);
    // A rate within 0..1 failed only through its loads, so no table is named.
    if (std::isfinite(rate) && rate >= 0.0 && rate <= 1.0)
        return text;
    return text + "; " + table_label(state_fips, whole_farm) +
           " in use cannot give it (check it with zavo data-check)";
}

void take_texts(const std::vector<input_problem>& from, std::vector<std::string>& into) {
    for (const input_problem& problem : from)
        into.push_back(problem.text);
}

} // namespace

// Both page checks use this bound; NaN and infinities fail isfinite, and a value equal to the
// bound is refused.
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
    // An unknown crop number returns an unrated page with no problems.
    if (!is_crop_number(crop_number))
        return page;
    // Only this crop's input problems refuse its page, and rating never runs when any apply.
    take_texts(crop_input_problems(input_problems, crop_number), page.problems);
    if (!page.problems.empty())
        return page;

    page.results = rate();
    page.rated = true;
    const std::string crop(crop_display_name(crop_number));
    bool rate_refused = false;
    for (std::size_t k = 0; k < page.results.rows.size(); ++k) {
        std::optional<row_results>& row = page.results.rows[k];
        if (!row)
            continue;
        // Rows are indexed from 0 while units are numbered from 1, so row 0 is "unit 1".
        const int unit_number = static_cast<int>(k) + 1;
        const std::string what = crop + " unit " + std::to_string(unit_number);
        const std::array<double, 5> figures{row->revenue_guarantee, row->premium_per_acre, row->total_premium,
                                            row->subsidy, row->producer_premium};
        // The first unshowable figure reports and resets the row, and the row's later figures are
        // not checked.
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (is_shown_figure(figures[f]))
                continue;
            page.problems.push_back(
                figure_problem(what, figure_names[f], figures[f],
                               unit_inputs_outside_read_range(inputs, crop_number, unit_number)));
            row.reset();
            break;
        }
        // The rate is judged only for a row still present and only when the page rated premiums.
        if (!row || !page.results.premiums_rated())
            continue;
        if (const std::string problem = rate_problem(row->premium_rate, row->loaded_rate, unit_loads);
            !problem.empty()) {
            page.problems.push_back(rate_fault(
                what, problem, row->premium_rate,
                unit_inputs_outside_read_range(inputs, crop_number, unit_number), inputs.state_fips, false));
            row.reset();
            rate_refused = true;
        }
    }
    // The enterprise rate is judged with a loaded rate of 0, which can never exceed 1, so only the
    // bare rate's bounds apply.
    if (page.results.enterprise_premium_rate && page.results.premiums_rated()) {
        const double enterprise = *page.results.enterprise_premium_rate;
        // The crop page shows no enterprise premium, so its loads do not count here.
        if (const std::string problem = rate_problem(enterprise, 0.0, {}); !problem.empty()) {
            page.problems.push_back(rate_fault(crop + " enterprise unit", problem, enterprise,
                                               enterprise_inputs_outside_read_range(inputs, crop_number),
                                               inputs.state_fips, false));
            rate_refused = true;
        }
    }
    // The summary line prints the rates.
    if (rate_refused)
        page.results.rate_summary_line.reset();
    if (page.results.rate_summary_line) {
        if (const std::string fault = line_fault(*page.results.rate_summary_line); !fault.empty()) {
            page.problems.push_back(crop + ": the premium rates are " + fault);
            page.results.rate_summary_line.reset();
        }
    }
    // The averages line is a plain string, so it is cleared to empty rather than reset.
    if (const std::string fault = line_fault(page.results.averages_line); !fault.empty()) {
        page.problems.push_back(crop + ": the enterprise averages are " + fault);
        page.results.averages_line.clear();
    }
    return page;
}

template <typename Rate>
checked_whole_farm_page checked_whole_farm_page_of(const policy_inputs& inputs, const reference_data& data,
                                                   const std::vector<input_problem>& input_problems,
                                                   Rate rate) {
    checked_whole_farm_page page;
    // A refused whole-farm page keeps every row's label and blanks its figures, so the names show
    // without numbers.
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
    // farm_crops are the crops the county questions place in the whole farm; the farm row's
    // outside-range inputs are read for them.
    const crop_questions crops =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));
    std::vector<int> farm_crops;
    for (const int c : all_crops())
        if (crops.in_whole_farm[c])
            farm_crops.push_back(c);
    whole_farm_page_row& farm = page.figures.farm_row();
    // A row without units has no premium whatever its rate: only rows with units are judged by it.
    const auto has_units = [&](const whole_farm_page_row& row) {
        for (const int c : all_crops())
            if ((&row == &farm ? crops.in_whole_farm[c] : &row == &page.figures.crop_row(c)) &&
                !inputs.units(c).empty())
                return true;
        return false;
    };
    // A row that is neither the farm row nor a crop row gets no outside-range inputs, so its
    // faults name only the figure.
    const auto outside_of = [&](const whole_farm_page_row& row) {
        if (&row == &farm)
            return whole_farm_inputs_outside_read_range(inputs, farm_crops);
        for (const int c : all_crops())
            if (&row == &page.figures.crop_row(c))
                return enterprise_inputs_outside_read_range(inputs, c);
        return std::vector<std::string>{};
    };
    for (whole_farm_page_row& row : page.figures.rows) {
        const std::array<double, 5> figures{row.guarantee_per_acre, row.premium_per_acre,
                                            row.total_premium.value_or(0.0), row.subsidy,
                                            row.producer_premium};
        for (std::size_t f = 0; f < figures.size(); ++f) {
            if (is_shown_figure(figures[f]))
                continue;
            const std::string_view name = f == 0 ? std::string_view("guarantee") : figure_names[f];
            page.problems.push_back(figure_problem(row.label, name, figures[f], outside_of(row)));
            row.blank = true;
            break;
        }
        // Blanked rows, rows whose premiums were not rated, and rows without units skip the rate
        // check.
        if (row.blank || !row.premiums_rated || !has_units(row))
            continue;
        if (const std::string problem =
                rate_problem(row.premium_rate, row.loaded_rate, "prevented planting, unit factor");
            !problem.empty()) {
            // A rate the minimum-rate rule raised comes from the crops' single-crop rates.
            const bool whole_farm_table = &row == &farm && !page.figures.results.rate_limited;
            page.problems.push_back(rate_fault(row.label, problem, row.premium_rate, outside_of(row),
                                               inputs.state_fips, whole_farm_table));
            row.blank = true;
        }
    }
    // The limited line prints the farm's rate and the regression rate it replaced.
    if (farm.blank || (!page.figures.limited_line.empty() &&
                       !(std::fabs(page.figures.regression_rate) < most_printed_rate)))
        page.figures.limited_line.clear();
    // A line already cleared gives no fault here, since line_fault on an empty string returns
    // empty.
    if (const std::string fault = line_fault(page.figures.limited_line); !fault.empty()) {
        page.problems.push_back("Whole Farm: the limited premium rates are " + fault);
        page.figures.limited_line.clear();
    }
    if (const std::string fault = line_fault(page.figures.status_line); !fault.empty()) {
        page.problems.push_back("Whole Farm: the rating averages are " + fault);
        page.figures.status_line.clear();
    }
    return page;
}

} // namespace

// Rates the crop page starting from the given record, judged against every problem of the policy's
// inputs.
checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, const policy_derived& start,
                                         int crop_number, const reference_data& data, alert_sink& alerts) {
    return checked_crop_page_of(inputs, crop_number, check_policy_inputs(inputs),
                                [&] { return rate_crop_page(inputs, start, crop_number, data, alerts); });
}

// Rates the crop page from the policy's inputs alone.
checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, int crop_number,
                                         const reference_data& data, alert_sink& alerts) {
    return checked_crop_page_of(inputs, crop_number, check_policy_inputs(inputs),
                                [&] { return rate_crop_page(inputs, crop_number, data, alerts); });
}

// Uses the given input problems instead of checking the inputs again, and rates inside a frame at
// `place` starting from a fresh record.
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
        // Each pattern sets only the whole-farm crops' ticks from its bits; other crops keep the
        // user's ticks.
        for (const int c : whole_farm_crops())
            ticked.crop_selected[c] = pattern_has_crop(static_cast<int>(wide), c);
        const crop_questions questions = ask_crop_questions(ticked, county);
        for (const int c : all_crops())
            rated[c] = rated[c] || questions.rated[c];
    }
    std::vector<input_problem> out;
    // Farm-wide problems (crop 0) are always kept. A crop's problems are kept only when the user's
    // ticks or some pattern rate that crop, and problems with an invalid crop number are dropped.
    for (const input_problem& problem : check_policy_inputs(inputs))
        if (problem.crop_number == 0 || (is_crop_number(problem.crop_number) && rated[problem.crop_number]))
            out.push_back(problem);
    return out;
}

// Rates the whole-farm page starting from the given record.
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const policy_derived& start,
                                                     const reference_data& data, alert_sink& alerts) {
    return checked_whole_farm_page_of(inputs, data, check_policy_inputs(inputs),
                                      [&] { return rate_whole_farm(inputs, start, data, alerts); });
}

// Rates the whole-farm page from the policy's inputs alone.
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const reference_data& data,
                                                     alert_sink& alerts) {
    return checked_whole_farm_page_of(inputs, data, check_policy_inputs(inputs),
                                      [&] { return rate_whole_farm(inputs, data, alerts); });
}

// Uses the given input problems, and rates inside a frame at `place` starting from a fresh record.
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const rating_place& place,
                                                     const reference_data& data, alert_sink& alerts,
                                                     const std::vector<input_problem>& input_problems) {
    return checked_whole_farm_page_of(inputs, data, input_problems, [&] {
        const rating_frame frame{inputs, data, place, alerts};
        return rate_whole_farm_page(frame, fresh_record(frame));
    });
}
