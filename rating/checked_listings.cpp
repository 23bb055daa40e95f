/*
 * Forms each diagnostic listing only after its inputs pass the checks that apply to it; when any
 * check fails, the check's texts are returned as problems and no text is formed. Listings that
 * need a whole-farm rating start from the record the page showed, or rate the whole farm afresh
 * when none was shown. A formed listing is scanned line by line and tab by tab. Fields that are
 * non-finite numbers add a single problem naming the first such line, and the text is kept
 * alongside it. The B Value Dump skips that scan.
 */
#include "rating/checked_listings.h"

#include "model/policy_input_check.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <cmath>
#include <string_view>

namespace {

// The whole field is one number that is not finite, as "%lf" writes them.
bool non_finite_field(std::string_view field) {
    // Trailing spaces and a carriage return are trimmed, so a field like "inf \r" from a CRLF line
    // still counts as one number.
    while (!field.empty() && (field.back() == ' ' || field.back() == '\r'))
        field.remove_suffix(1);
    // The whole field must parse as a number: "inf" or "-nan" counts, while "inf acres" does not,
    // and "12.5" passes because it is finite.
    return !field.empty() && double_prefix_end(field) == field.size() &&
           !std::isfinite(parse_double_prefix(field));
}

// The first field that is not empty, to name a line by.
std::string_view line_label(std::string_view line) {
    // Skips empty fields and a lone "\r", so "\t\tCorn\t1.5" is labelled "Corn"; a line with no
    // non-empty field gets an empty label.
    while (!line.empty()) {
        const std::size_t tab = line.find('\t');
        const std::string_view field = line.substr(0, tab);
        if (!field.empty() && field != "\r")
            return field;
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return {};
}

// A refused listing has empty text and one problem for each input problem, in the same order.
checked_listing refused(const std::vector<input_problem>& problems) {
    checked_listing listing;
    for (const input_problem& problem : problems)
        listing.problems.push_back(problem.text);
    return listing;
}

// A formed listing: shown unless a field is not a finite number.
checked_listing formed(std::string text, bool check_fields = true) {
    checked_listing listing;
    // A fault is added as a problem while the text is still kept, so shown() turns false even
    // though the text is there.
    if (check_fields)
        if (const std::optional<std::string> fault = listing_fault(text))
            listing.problems.push_back(*fault);
    listing.text = std::move(text);
    return listing;
}

// The whole-farm check also receives every problem of the policy's inputs, which it filters.
std::vector<input_problem> whole_farm_problems(const policy_inputs& inputs, const reference_data& data) {
    return whole_farm_input_problems(inputs, data, check_policy_inputs(inputs));
}

// The record the whole-farm listings start from.
policy_derived start_of(const policy_inputs& inputs, const policy_derived* shown, const reference_data& data,
                        alert_sink& alerts) {
    // Copies the shown record when there is one; otherwise it rates the whole farm, and that
    // rating's alerts reach the sink before the listing's.
    return shown ? *shown : rate_whole_farm(inputs, data, alerts).derived;
}

} // namespace

checked_listing checked_crop_copy(const policy_inputs& inputs, const policy_derived* shown, int crop_number,
                                  const reference_data& data, alert_sink& alerts) {
    // Only the problems crop_input_problems picks out for this crop number refuse the crop Copy.
    if (const auto problems = crop_input_problems(check_policy_inputs(inputs), crop_number);
        !problems.empty())
        return refused(problems);
    // The page result is discarded; the page is rated so its alerts come before the listing's, as
    // when a new document shows it.
    if (!shown)
        rate_crop_page(inputs, crop_number, data, alerts); // the text rates from the policy's inputs alone
    return formed(crop_copy_text(inputs, crop_number, data, alerts));
}

checked_listing checked_whole_farm_copy(const policy_inputs& inputs, const policy_derived* shown,
                                        const reference_data& data, alert_sink& alerts) {
    if (const auto problems = whole_farm_problems(inputs, data); !problems.empty())
        return refused(problems);
    return formed(whole_farm_copy_text(inputs, start_of(inputs, shown, data, alerts), data, alerts));
}

checked_listing checked_combination_test(const policy_inputs& inputs, const policy_derived* shown,
                                         int first_pattern, int last_pattern, const reference_data& data,
                                         alert_sink& alerts) {
    // The Test's problems come from combination_test_input_problems, which keeps the problems of
    // crops that the pattern range can rate.
    if (const auto problems = combination_test_input_problems(inputs, data, first_pattern, last_pattern);
        !problems.empty())
        return refused(problems);
    return formed(combination_test_text(inputs, start_of(inputs, shown, data, alerts), first_pattern,
                                        last_pattern, data, alerts));
}

checked_listing checked_acreage_loop(const policy_inputs& inputs, const policy_derived* shown,
                                     const reference_data& data, alert_sink& alerts) {
    if (const auto problems = whole_farm_problems(inputs, data); !problems.empty())
        return refused(problems);
    return formed(acreage_loop_text(inputs, start_of(inputs, shown, data, alerts), data, alerts));
}

checked_listing checked_b_value_dump(const policy_inputs& inputs, const policy_derived* shown,
                                     const reference_data& data, alert_sink& alerts) {
    if (const auto problems = whole_farm_problems(inputs, data); !problems.empty())
        return refused(problems);
    // The dump lists the tables as they are loaded, every value finite.
    return formed(b_value_dump_text(inputs, start_of(inputs, shown, data, alerts), data, alerts), false);
}

// Splits on '\n' and numbers lines from 1. A line becomes faulty at its first non-finite field,
// and the scan of that line stops there.
std::optional<std::string> listing_fault(const std::string& listing) {
    int first_line = 0;
    std::string_view first_label;
    int faulty_lines = 0;
    std::string_view rest = listing;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A final line without '\n' empties `rest`, and a trailing '\n' also leaves `rest` empty,
        // so no extra blank line is counted.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string_view fields = line;
        bool faulty = false;
        while (!faulty) {
            const std::size_t tab = fields.find('\t');
            faulty = non_finite_field(fields.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            fields.remove_prefix(tab + 1);
        }
        if (!faulty)
            continue;
        if (faulty_lines++ == 0) {
            first_line = number;
            first_label = line_label(line);
        }
    }
    if (faulty_lines == 0)
        return std::nullopt;
    std::string where = c_format("line %d (%s)", first_line, first_label);
    // With exactly two faulty lines the suffix is " and 1 more line", singular.
    if (faulty_lines > 1)
        where += c_format(" and %d more line%s", faulty_lines - 1, faulty_lines == 2 ? "" : "s");
    return (faulty_lines == 1 ? "a figure of the listing is not a finite number: "
                              : "figures of the listing are not finite numbers: ") +
           where;
}
