/*
 * Builds the printed quote's HTML from a policy. It holds the header details, one premium table
 * per crop with units, the enterprise and whole-farm summary, what the farm pays and the coverage
 * comparison tables, then the coverage-buys section and, when asked for, the what-if page.
 * quote_html computes the coverage comparison, its records and the bottom line once and hands the
 * same ones to every section. This keeps the shading, the Buying item and the totals describing
 * the same choice. The chart and payment-model problems from the coverage-buys section come back
 * in quote_body beside the HTML.
 */
#include "quote/quote_html.h"

#include "quote/coverage_buys_page.h"
#include "quote/quote_html_parts.h"
#include "quote/what_if_section.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/state_table.h"
#include "model/alert_sink.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "rating/bought_coverage.h"
#include "rating/checked_pages.h"
#include "rating/coverage_comparison.h"
#include "rating/crop_results.h"
#include "rating/rate.h"
#include "rating/rating_availability.h"
#include "rating/whole_farm_page_figures.h"
#include "risk/comparison_fields.h"
#include "text/field_text.h"
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

namespace {

using namespace quote_parts;

// Selections 0 to 2 map to the three printed factors; any other value prints as empty.
std::string pp_text(int selection) {
    static const char* const levels[] = {"0.60", "0.65", "0.70"};
    return selection >= 0 && selection <= 2 ? levels[selection] : "";
}

// The quote's title, its detail table, and the comparison's problems and notices as notices under
// it.
std::string header_section(const farm_policy& policy, const quote_context& context,
                           const std::vector<std::string>& notices) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    // Sizes written in this exact "font-size: Npt" form inside style attributes are rescaled later
    // by scaled_quote_html.
    std::string out = "<h1 style=\"font-size: 16pt;\">Zavo Calculator &#8212; Premium Quote</h1>";
    out += "<table cellspacing=\"0\" cellpadding=\"2\">";
    // Values are escaped; labels are inserted as given.
    const auto line = [&out](const char* label, const std::string& value) {
        out +=
            std::string("<tr><td><b>") + label + "</b>&nbsp;&nbsp;</td><td>" + escaped(value) + "</td></tr>";
    };
    // Details left empty are left out rather than printed blank; a choice is
    // printed as what it buys, with each crop.
    for (const quote_detail_field& field : quote_detail_fields)
        if (!field.choice())
            if (const std::string& value = policy.quote.*field.member; !value.empty())
                line(std::string(field.key).c_str(), value);
    // These fixed details always print, unlike the optional ones above, which are skipped when
    // empty.
    line("Date", context.date);
    if (!context.document_name.empty())
        line("File", context.document_name);
    line("State", std::string(state_name(inputs.state_fips)));
    // The county name with its numeric county code in parentheses.
    line("County", county_name(data, inputs.state_fips, inputs.county_fips) + " (" +
                       std::to_string(inputs.county_fips) + ")");
    line("Rates from", rates_source(context));
    out += "</table>";
    for (const std::string& text : notices)
        out += notice(text);
    return out;
}

// Returns the first bought line whose crops include this crop, or null. The pointer points into
// bottom_line and lives as long as it does.
const bought_line* line_buying(const farm_bottom_line& bottom_line, int crop) {
    for (const bought_line& line : bottom_line.lines)
        if (std::find(line.crops.begin(), line.crops.end(), crop) != line.crops.end())
            return &line;
    return nullptr;
}

// A crop's inputs and, when it is bought, what is being bought head a table with one row per unit
// and its figures. A total row follows when every row has its premiums.
std::string crop_section(const policy_inputs& inputs, const reference_data& data, int crop,
                         const bought_line* bought) {
    // The crop's name and inputs head its table, so they never stay behind at a page's foot.
    const std::string heading =
        "<tr><th colspan=\"10\" align=\"left\" style=\"font-size: 11pt; white-space: nowrap;\">" +
        escaped(crop_display_name(crop)) + "</th></tr><tr><td colspan=\"10\">" +
        item("Price", "$" + money(inputs.price[crop], 2)) + separator +
        item("Price volatility", money(inputs.price_volatility[crop], 2)) + separator +
        item("Coverage level", level_text(inputs.coverage_level[crop])) + separator +
        item("Prevented planting coverage", pp_text(inputs.pp_select[crop])) + separator +
        item("Harvest Guarantee Option", inputs.harvest_guarantee[crop] ? "yes" : "no") +
        (bought ? separator + item("Buying", bought_line_words(*bought)) : std::string()) + "</td></tr>";
    // An empty paragraph spaces the table from what comes before it.
    std::string out = "<p></p>";
    // Rated with the silent sink: problems come back in checked.problems and are printed under the
    // table instead of alerted.
    const checked_crop_page checked =
        rate_checked_crop_page(inputs, crop, data, silent_alert_sink::instance());
    const crop_page_results& page = checked.results;
    // A total needs every row's premiums: none when a table is missing or a figure is refused.
    const bool total_shown = page.premiums_rated() && checked.problems.empty();
    out += table_open;
    out += header_cells({"Unit", "Type", "APH<br>Yield", "Acres", "Share", "Revenue<br>Guarantee<br>$/acre",
                         "Premium<br>$/acre", "Total<br>Premium $", "Subsidy<br>$", "Producer<br>Premium $"},
                        "", heading);
    // Decimal places of the five figures: guarantee and premium per acre in cents, and the three
    // dollar totals in whole dollars.
    constexpr int places[5] = {2, 2, 0, 0, 0};
    double total = 0.0, subsidy = 0.0, producer = 0.0;
    std::size_t k = 0;
    // Units and rated rows are matched by position; printing stops at the first absent row or when
    // the rows run out.
    for (const insurance_unit& unit : inputs.units(crop)) {
        if (k == page.rows.size() || !page.rows[k])
            break;
        // k is post-incremented, so row 0's figures print as unit 1.
        const std::array<std::optional<double>, 5> figures = crop_page_row_figures(page, k++);
        // Absent figures add nothing; the sums print only when total_shown is true.
        total += figures[2].value_or(0.0);
        subsidy += figures[3].value_or(0.0);
        producer += figures[4].value_or(0.0);
        out += "<tr>" + cell(std::to_string(k)) + cell(unit.optional_unit ? "Optional" : "Basic", false) +
               cell(money(unit.aph_yield, 1)) + cell(money(unit.acres, 2)) + cell(money(unit.share, 3));
        for (std::size_t f = 0; f < figures.size(); ++f)
            out += cell(money(figures[f], places[f]));
        out += "</tr>";
    }
    // Problems take precedence over the no-units line, which takes precedence over the total.
    if (!checked.problems.empty())
        out += "<tr><td colspan=\"10\">Not rated, for the reasons below.</td></tr>";
    else if (k == 0)
        out += "<tr><td colspan=\"10\">No units entered.</td></tr>";
    else if (total_shown)
        out += "<tr><td colspan=\"7\"><b>Total</b></td>" + cell(money(total, 0), true, "font-weight: bold;") +
               cell(money(subsidy, 0), true, "font-weight: bold;") +
               cell(money(producer, 0), true, "font-weight: bold;") + "</tr>";
    out += "</table>";
    for (const std::string& problem : checked.problems)
        out += notice(problem);
    return out;
}

std::string summary_section(const policy_inputs& inputs, const reference_data& data,
                            const per_crop<bool>& quoted, const coverage_comparison& comparison) {
    // Rated silently, as for a crop page; problems print as notices after the table.
    const checked_whole_farm_page checked =
        rate_checked_whole_farm_page(inputs, data, silent_alert_sink::instance());
    const whole_farm_page_figures& figures = checked.figures;
    const std::string whole_farm_missing =
        missing_data_line(data, figures.availability, figures.missing_data, "", "");
    std::string out = "<h2 style=\"font-size: 12pt;\">Enterprise and Whole-Farm Units</h2>";
    out += table_open;
    out += header_cells({"Unit", "Coverage<br>Level", "Selected Revenue<br>Guarantee $/acre",
                         "Loaded Per-Acre<br>Premium $/acre", "Total<br>Premium $", "Subsidy<br>$",
                         "Producer<br>Premium $"});
    // A row's texts are empty where the page leaves them empty: a missing
    // table's premiums, a refused row.
    const auto row_html = [&](const whole_farm_page_row& row, int level) {
        const std::array<std::string, 5> texts = whole_farm_page_row_texts(row);
        return "<tr>" + cell(row.label, false) + cell(level_text(level)) + cell(texts[0]) + cell(texts[1]) +
               cell(texts[2]) + cell(texts[3]) + cell(texts[4]) + "</tr>";
    };
    // One enterprise row per quoted crop, each at that crop's enterprise coverage level.
    for (const int crop : all_crops())
        if (quoted[crop])
            out += row_html(figures.crop_row(crop), inputs.enterprise_coverage_level[crop]);
    // A whole-farm note from the comparison replaces the whole-farm row. The note is printed below
    // the table instead, and a missing-data notice is then left out.
    if (comparison.whole_farm_note.empty())
        out += row_html(figures.farm_row(), inputs.whole_farm_coverage_level);
    out += "</table>";
    for (const std::string& problem : checked.problems)
        out += notice(problem);
    if (!comparison.whole_farm_note.empty())
        out += "<p>" + escaped(comparison.whole_farm_note) + "</p>";
    else if (!whole_farm_missing.empty())
        out += notice(whole_farm_missing);
    // The minimum-rate line shows only when no data is missing.
    if (!figures.limited_line.empty() && figures.missing_data.empty())
        out += "<p>Whole-farm rate raised to the minimum: " + escaped(figures.limited_line) + "</p>";
    out += "<p>" +
           item("Whole-farm Harvest Guarantee Option", inputs.harvest_guarantee_whole_farm ? "yes" : "no") +
           separator + item("Whole-farm prevented planting coverage", pp_text(inputs.pp_select_whole_farm)) +
           "</p>";
    return out;
}

// The end of the first page: what the farm pays for what it buys, per line
// and in total, per acre of every insured acre; under each line, when it pays.
std::string bottom_line_section(const policy_inputs& inputs, const reference_data& data,
                                const farm_bottom_line& bottom_line) {
    // The title heads its table, so it never stays behind at a page's foot.
    std::string out = "<p></p>";
    out += table_open;
    out += header_cells(
        {"Crop", "Buying", "Insured<br>acres", "Producer<br>premium $", "Producer<br>premium $/acre"}, "",
        "<tr><th colspan=\"5\" align=\"left\" style=\"font-size: 12pt; white-space: nowrap;\">What the farm "
        "pays</th></tr>");
    // Reasons are gathered and printed after the table so that the table stays whole.
    std::vector<std::string> reasons;
    for (const bought_line& line : bottom_line.lines) {
        // Acres print only when the line has a producer premium.
        out += "<tr>" + cell(bought_line_name(line), false) + cell(bought_line_words(line), false) +
               cell(line.producer_premium ? money(line.insured_acres, 2) : "") +
               cell(money(line.producer_premium, 0)) + cell(money(line.producer_premium_per_acre, 2)) +
               "</tr>";
        // A line's break-even text, when there is one, goes in small italics on its own row under
        // that line.
        if (const std::string when = bought_line_break_even(inputs, data, line); !when.empty())
            out += "<tr><td colspan=\"5\" style=\"white-space: nowrap; font-size: 8pt;\">&nbsp;&nbsp;<i>" +
                   escaped(when) + "</i></td></tr>";
        if (!line.reason.empty())
            reasons.push_back(bought_line_name(line) + ": " + line.reason + ".");
    }
    const std::string bold = "font-weight: bold;";
    out += "<tr><td colspan=\"2\"><b>Farm total</b></td>" +
           cell(bottom_line.producer_premium ? money(bottom_line.insured_acres, 2) : "", true, bold) +
           cell(money(bottom_line.producer_premium, 0), true, bold) +
           cell(money(bottom_line.producer_premium_per_acre, 2), true, bold) + "</tr></table>";
    for (const std::string& reason : reasons)
        out += notice(reason);
    // With no farm total, its reason follows the lines' reasons.
    if (!bottom_line.producer_premium)
        out += notice("No farm total: " + bottom_line.reason + ".");
    return out;
}

// The figures of each structure in the printed comparison, by field key.
constexpr std::array<std::string_view, 5> comparison_keys{"guarantee_per_acre", "subsidy", "producer_premium",
                                                          "producer_premium_per_acre",
                                                          "producer_premium_per_100"};

// The five cells of one structure's record at one coverage level.
std::string comparison_cells(const std::vector<coverage_record>& records, const coverage_cell& c,
                             const farm_bottom_line& bottom_line) {
    // Green for the lowest wins over yellow for bought; bought cells are bold either way.
    const bool bought = is_bought(bottom_line, records[c.record]);
    const std::string shade = c.lowest ? " bgcolor=\"#d5f0d0\"" : (bought ? " bgcolor=\"#fff3c4\"" : "");
    const std::string style = std::string(small_type) + (bought ? " font-weight: bold;" : "");
    const comparison_cell_view view = cell_view(records, c.record, nullptr, nullptr);
    std::string out;
    // The five figures in comparison_keys order, matching the titles that comparison_titles gives.
    for (const std::string_view key : comparison_keys)
        out += cell(field_text(comparison_field_named(key), view), true, style, shade);
    return out;
}

std::vector<std::string> comparison_titles() {
    std::vector<std::string> titles;
    for (const std::string_view key : comparison_keys)
        titles.push_back(field_title(comparison_field_named(key)));
    return titles;
}

// Why a table's cells are empty, each reason once.
std::string absent_reasons(const std::vector<const coverage_cell*>& cells) {
    // Kept in order of first appearance; an empty or repeated reason is skipped.
    std::vector<std::string> reasons;
    for (const coverage_cell* c : cells)
        if (!c->absent_reason.empty() &&
            std::find(reasons.begin(), reasons.end(), c->absent_reason) == reasons.end())
            reasons.push_back(c->absent_reason);
    std::string out;
    for (const std::string& reason : reasons)
        out += "<p>" + escaped(reason) + "</p>";
    return out;
}

std::string comparison_section(const coverage_comparison& comparison,
                               const std::vector<coverage_record>& records, const per_crop<bool>& quoted,
                               const farm_bottom_line& bottom_line) {
    const std::vector<std::string> figure_titles = comparison_titles();
    const std::string group_span = std::to_string(comparison_keys.size());
    // The comparison always starts a new page.
    std::string out =
        "<h2 style=\"font-size: 12pt; page-break-before: always;\">Coverage Comparison</h2>"
        "<p>Each row is what the policy would cost at that coverage level. What the farm is buying is "
        "shaded yellow and printed in bold; the lowest producer premium per $100 of guarantee of each table "
        "green.</p>";
    for (const crop_coverage_table& table : comparison.crops) {
        // Crops that are not quoted get no table, as with the crop sections.
        if (!quoted[table.crop_number])
            continue;
        out += compact_table_open;
        // The crop's name heads its table, so it never stays behind at a page's foot.
        const std::string group_row =
            "<tr><th bgcolor=\"#e4e8ee\" align=\"left\" style=\"white-space: nowrap; font-size: 8pt;\">" +
            escaped(crop_display_name(table.crop_number)) + "</th><th bgcolor=\"#e4e8ee\" colspan=\"" +
            group_span + "\" style=\"white-space: nowrap; " + std::string(small_type) + "\">" +
            std::string(unit_structure_title(unit_structure::units)) +
            "</th><th bgcolor=\"#e4e8ee\" colspan=\"" + group_span + "\" style=\"white-space: nowrap; " +
            std::string(small_type) + "\">" + std::string(unit_structure_title(unit_structure::enterprise)) +
            "</th></tr>";
        // Level plus five titles per structure makes eleven columns, matching the group row's 1 +
        // 5 + 5 span.
        std::vector<std::string> titles{"Level"};
        titles.insert(titles.end(), figure_titles.begin(), figure_titles.end());
        titles.insert(titles.end(), figure_titles.begin(), figure_titles.end());
        out += header_cells(titles, small_type, group_row);
        for (const crop_coverage_row& row : table.rows)
            out += "<tr>" + cell(level_text(row.coverage_level), true, small_type) +
                   comparison_cells(records, row.units, bottom_line) +
                   comparison_cells(records, row.enterprise, bottom_line) + "</tr>";
        out += "</table>";
        // Both structures' cells are gathered so that each absent reason is listed once under the
        // table.
        std::vector<const coverage_cell*> cells;
        for (const crop_coverage_row& row : table.rows) {
            cells.push_back(&row.units);
            cells.push_back(&row.enterprise);
        }
        out += absent_reasons(cells);
    }
    // With no whole-farm rows, the comparison's note is printed instead and the section ends.
    if (comparison.whole_farm.empty())
        return out + "<p><b>Whole Farm</b>: " + escaped(comparison.whole_farm_note) + "</p>";
    out += compact_table_open;
    std::vector<std::string> titles{"Level"};
    titles.insert(titles.end(), figure_titles.begin(), figure_titles.end());
    // The heading spans the Level column and the five figures, six columns in all.
    out += header_cells(titles, small_type,
                        "<tr><th bgcolor=\"#e4e8ee\" align=\"left\" colspan=\"" +
                            std::to_string(comparison_keys.size() + 1) +
                            "\" style=\"white-space: nowrap; "
                            "font-size: 8pt;\">Whole Farm</th></tr>");
    for (const whole_farm_coverage_row& row : comparison.whole_farm)
        out += "<tr>" + cell(level_text(row.coverage_level), true, small_type) +
               comparison_cells(records, row.whole_farm, bottom_line) + "</tr>";
    out += "</table>";
    std::vector<const coverage_cell*> cells;
    for (const whole_farm_coverage_row& row : comparison.whole_farm)
        cells.push_back(&row.whole_farm);
    out += absent_reasons(cells);
    return out;
}

} // namespace

quote_body quote_html(const farm_policy& policy, const quote_context& context) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    // Computed once; its records and the bottom line below are derived from it.
    const coverage_comparison comparison = compare_coverage(inputs, data);
    const crop_questions crops =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));

    std::string out = "<html><body>";
    // Problems are listed ahead of notices under the header.
    std::vector<std::string> notices = comparison.problems;
    notices.insert(notices.end(), comparison.notices.begin(), comparison.notices.end());
    out += header_section(policy, context, notices);
    // A crop without units has nothing to quote; one line names those left out.
    per_crop<bool> quoted{};
    std::vector<std::string> without_units;
    for (const int crop : all_crops()) {
        if (!crops.rated[crop])
            continue;
        quoted[crop] = !inputs.units(crop).empty();
        if (!quoted[crop])
            without_units.emplace_back(crop_display_name(crop));
    }
    if (!without_units.empty()) {
        // Names are joined with commas.
        std::string names;
        for (const std::string& name : without_units)
            names += (names.empty() ? "" : ", ") + name;
        out += "<p>Left out, no units entered: " + escaped(names) + ".</p>";
    }
    const std::vector<coverage_record> records = comparison_records(comparison);
    // Matches the quote's choices against the comparison's records. It feeds the crop sections'
    // Buying item, the comparison's shading and the coverage-buys section.
    const farm_bottom_line bottom_line = bottom_line_of(inputs, policy.quote, records);
    bool any_crop = false;
    for (const int crop : all_crops()) {
        if (!quoted[crop])
            continue;
        any_crop = true;
        out += crop_section(inputs, data, crop, line_buying(bottom_line, crop));
    }
    // Written only when no crop was quoted.
    if (!any_crop)
        out += "<p>No crop with units is rated in this county.</p>";
    out += summary_section(inputs, data, quoted, comparison);
    out += bottom_line_section(inputs, data, bottom_line);
    out += comparison_section(comparison, records, quoted, bottom_line);
    // The estimate statement closes the quote's main part, before the coverage-buys section.
    out += "<p style=\"font-size: 7pt; color: #555555;\">" + std::string(quote_estimate_statement) +
           " Premiums are in whole dollars.</p>";
    // The section's HTML is appended here; its chart and model problems move into the returned
    // quote_body.
    coverage_buys_page buys =
        coverage_buys_section(policy, comparison, records, bottom_line, quoted, context.risk_refused);
    out += buys.html;
    // The what-if page is appended only when the quote asks for its grid to be printed.
    if (what_if_grid_printed(policy.quote))
        out += what_if_page(inputs, data, bottom_line);
    out += "</body></html>";
    return {std::move(out), std::move(buys.chart), std::move(buys.model_problems)};
}

std::string rates_source(const quote_context& context) {
    // Empty rating_data means the built-in tables.
    return context.rating_data.empty() ? std::string("the tables built into the calculator")
                                       : context.rating_data;
}

std::string scaled_quote_html(const std::string& html, double scale) {
    // Matches only "font-size: " with one space, then a number, then "pt"; other units or spacing
    // are left as written. The regex is compiled once because it is static.
    static const std::regex size(R"(font-size: ([0-9.]+)pt)");
    std::string out;
    auto last = html.cbegin();
    for (std::sregex_iterator it(html.begin(), html.end(), size), end; it != end; ++it) {
        // Copies the text between the previous match and this one unchanged.
        out.append(last, (*it)[0].first);
        // The number is multiplied by scale and formatted with two decimal places, so 11 at scale
        // 0.8 gives 8.8.
        out += "font-size: " + format_decimal_field(parse_double_prefix((*it)[1].str()) * scale, 2) + "pt";
        last = (*it)[0].second;
    }
    // The text after the last match, or all of it when nothing matched.
    out.append(last, html.cend());
    return out;
}
