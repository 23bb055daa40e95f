/*
 * Builds the quote's what-if page and a break-even sentence for a bought line. For each line, the
 * page shows a grid of what the coverage pays and what the farmer is left with per acre, across
 * three harvest prices and three yields. quote_grid_seasons_of sets those prices and yields once
 * from the policy's inputs. what_if_page hands them to grid_table for every line that has a
 * record, and what_if_grid_of works out the figures. Cells that cannot be formed stay empty, and
 * their reasons are printed once each as notices under the table. Row and column headings come
 * from the same arrays that set the seasons, so the words and the figures match.
 */
#include "quote/what_if_section.h"

#include "model/policy_inputs.h"
#include "quote/quote_html_parts.h"
#include "rating/bought_coverage.h"
#include "text/capitalised.h"
#include "text/field_text.h"
#include "text/rounding.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace quote_parts;

// Entries at the same index go together: row 0 is the price 20% above, named by price_words[0].
// Row 1's prices are replaced by the exact prices entered.
constexpr std::array<double, 3> price_factors{1.2, 1.0, 0.8};
constexpr std::array<const char*, 3> price_words{"20% above", "as entered", "20% below"};
// Columns run from the full APH yield down to 60%, matching yield_words, so the best season is at
// the top left.
constexpr std::array<double, 3> yield_percents{100.0, 80.0, 60.0};
constexpr std::array<const char*, 3> yield_words{"At APH yield", "80% of APH", "60% of APH"};

// A yield per acre as exact as it is: whole, or to a tenth.
std::string yield_text(double yield) {
    // Prints whole when rounding to 0 and to 1 places agree: 112.04 prints "112", while 112.4
    // prints "112.4".
    return format_decimal_field(yield, round_to_places(yield, 0) == round_to_places(yield, 1) ? 0 : 1);
}

// A yield column's heading: the percentage, and for a crop its yield per acre.
std::string yield_heading(const policy_inputs& inputs, const bought_line& line, std::size_t y) {
    std::string out = yield_words[y];
    // Crop number 0 is the whole-farm line, whose columns name no yield per acre.
    if (line.crop_number == 0)
        return out + "<br>on every crop";
    const std::optional<double> aph = crop_aph_yield(inputs, line.crop_number);
    // Without an APH yield the heading keeps only the percentage.
    if (!aph)
        return out;
    const std::string unit = std::string(crop_yield_unit(line.crop_number)) + "/acre";
    // Unless the crop has exactly one unit, the yield is called an average. For example, an APH of
    // 140 at 80% prints "average 112" and then the crop's yield unit per acre.
    const std::string average = inputs.units(line.crop_number).count() == 1 ? "" : "average ";
    return out + "<br>" + average + yield_text(*aph * yield_percents[y] / 100.0) + "&nbsp;" + unit;
}

// A price row's heading: the crop's price, or each whole-farm crop's on a line of its own.
std::string price_heading(const bought_line& line, const quote_grid_seasons& seasons, std::size_t p) {
    // The price comes from the season's own table, so a 20% row shows the rounded figure that is
    // actually used.
    if (line.crop_number != 0)
        return escaped(price_as_written(seasons.prices[p][line.crop_number])) + ", " + price_words[p];
    std::string out = capitalised(price_words[p]);
    for (const int crop : line.crops)
        out += "<br>" + escaped(std::string(crop_display_name(crop))) + "&nbsp;" +
               escaped(price_as_written(seasons.prices[p][crop]));
    return out;
}

// Keeps the first occurrence of each non-empty reason, so a problem shared by many cells is noted
// once.
void add_once(std::vector<std::string>& reasons, const std::string& reason) {
    if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
        reasons.push_back(reason);
}

// Two group rows sit above the column titles. The first carries the line's name and words across
// all seven columns. The second has an empty corner, then each yield heading spanning its Pays and
// Left with pair.
std::string grid_table(const policy_inputs& inputs, const reference_data& data, const bought_line& line,
                       const quote_grid_seasons& seasons) {
    const std::string th = "<th bgcolor=\"#e4e8ee\" style=\"white-space: nowrap;\"";
    std::string group_rows = "<tr><th colspan=\"7\" align=\"left\" style=\"font-size: 11pt; white-space: "
                             "nowrap;\">" +
                             escaped(bought_line_name(line) + ": " + bought_line_words(line)) + "</th></tr>";
    group_rows += "<tr>" + th + "></th>";
    for (std::size_t y = 0; y < yield_percents.size(); ++y)
        group_rows += th + " colspan=\"2\">" + yield_heading(inputs, line, y) + "</th>";
    group_rows += "</tr>";
    std::string out = table_open;
    out += header_cells({"Harvest price", "Pays<br>$/acre", "Left with<br>$/acre", "Pays<br>$/acre",
                         "Left with<br>$/acre", "Pays<br>$/acre", "Left with<br>$/acre"},
                        "", group_rows);

    // Rows are indexed by price, the same p that picks each row's heading from the seasons.
    const what_if_grid grid = what_if_grid_of(inputs, data, *line.record, seasons.prices, seasons.yields);
    // Grid-wide problems come first. A cell's own reason is added only when there are none, so an
    // empty cell is not explained twice.
    std::vector<std::string> reasons = grid.problems;
    for (std::size_t p = 0; p < grid.cells.size(); ++p) {
        out += "<tr><td style=\"white-space: nowrap;\">" + price_heading(line, seasons, p) + "</td>";
        for (const std::optional<what_if_figures>& figures : grid.cells[p]) {
            // Each yield fills two cells. An absent figure leaves both blank, and an absent Left
            // with prints blank on its own.
            out += cell(figures ? money(figures->payment_per_acre, 0) : "") +
                   cell(figures ? money(figures->left_per_acre, 0) : "");
            const coverage_cell& rated = line.record->cell;
            if (!figures && grid.problems.empty())
                add_once(reasons,
                         rated.absent_reason.empty() ? "this coverage cannot be rated" : rated.absent_reason);
            else if (figures && !figures->left_per_acre)
                add_once(reasons, "Left with is empty without the producer premium: " +
                                      (rated.absent_reason.empty() ? std::string("it cannot be rated")
                                                                   : rated.absent_reason));
        }
        out += "</tr>";
    }
    out += "</table>";
    // Reasons follow the table in the order first met.
    for (const std::string& reason : reasons)
        out += notice(reason);
    return out;
}

} // namespace

// Each row's price is the entered price times that row's factor, rounded to the cent. Every crop
// gets the same yield percentage at index k.
quote_grid_seasons quote_grid_seasons_of(const policy_inputs& inputs) {
    quote_grid_seasons seasons;
    for (std::size_t k = 0; k < 3; ++k)
        for (const int crop : all_crops()) {
            seasons.prices[k][crop] = round_to_places(inputs.price[crop] * price_factors[k], 2);
            seasons.yields[k][crop] = {what_if_yield::kind::percent_of_aph, yield_percents[k]};
        }
    // The price entered is the price used, however many places it has.
    seasons.prices[1] = inputs.price;
    return seasons;
}

std::string bought_line_break_even(const policy_inputs& inputs, const reference_data& data,
                                   const bought_line& line) {
    // With no record there is no cell to assess.
    if (!line.record)
        return {};
    // Assessed once, in the expected season at the entered prices, for this record alone, so its
    // result sits at figures.front().
    const what_if_season season = expected_season(inputs);
    const what_if_result result = assess_what_if(inputs, data, {*line.record}, season);
    // Only the first problem is quoted.
    if (!result.problems.empty())
        return "When it pays cannot be worked out: " + result.problems.front();
    // No figures and no problem gives an empty string rather than a sentence.
    if (!result.figures.front())
        return {};
    const std::string sentence =
        break_even_sentence(inputs, season, *line.record, *result.figures.front(), break_even_price::entered);
    // An empty sentence from break_even_sentence is reported as a lack of APH yields.
    if (sentence.empty())
        return "When it pays cannot be worked out without APH yields";
    return capitalised(sentence);
}

std::string what_if_page(const policy_inputs& inputs, const reference_data& data,
                         const farm_bottom_line& bottom_line) {
    // The heading forces a page break, so the grids start on a page of their own.
    std::string out =
        "<h2 style=\"font-size: 12pt; page-break-before: always;\">What if the price or the yield "
        "falls</h2><p>What the coverage bought pays in one season, at three harvest prices (the price "
        "entered, and 20% above and below it) by three yields (the APH yield, and 80% and 60% of it on "
        "every unit), worked out by the policy's own terms. <i>Pays</i> is the payment per insured acre; "
        "<i>Left with</i> is the crop's revenue at that price and yield, plus the payment, less the "
        "producer premium, per insured acre. Whole dollars. The best season is at the top left, the "
        "worst at the bottom right.</p>";
    const quote_grid_seasons seasons = quote_grid_seasons_of(inputs);
    // One grid per bought line, in the bottom line's order. A line without a record gets a notice
    // with its reason instead.
    for (const bought_line& line : bottom_line.lines) {
        if (!line.record) {
            out += notice(bought_line_name(line) + ": no grid, " + line.reason + ".");
            continue;
        }
        // The empty paragraph separates one grid from the one before.
        out += "<p></p>" + grid_table(inputs, data, line, seasons);
    }
    // With no lines, only the introduction and this sentence are printed.
    if (bottom_line.lines.empty())
        out += "<p>No crop with units is rated in this county.</p>";
    return out;
}
