/*
 * Builds the farm's bottom line from the comparison's coverage records. For each crop that has
 * units and a chosen units record, it reads how the quote says the crop is bought and maps that to
 * the structure the comparison rated. It then takes the premium from that structure's chosen cell.
 * Crops bought as whole farm are gathered into one line, priced from crop 0's whole-farm record.
 * The farm's total and per-acre premium are set only when every line has a premium; otherwise the
 * first line without one supplies the farm's reason. Lines hold pointers into the records vector,
 * so that vector must outlive the result.
 */
#include "rating/bought_coverage.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "text/c_format.h"
#include "text/rounding.h"

#include <algorithm>

// Units leaves the switch and reaches the final return, which also covers any value outside the
// three listed cases.
unit_structure comparison_structure(bought_structure bought) {
    switch (bought) {
    case bought_structure::units:
        break;
    case bought_structure::enterprise_unit:
        return unit_structure::enterprise;
    case bought_structure::whole_farm:
        return unit_structure::whole_farm;
    }
    return unit_structure::units;
}

namespace {

// Finds the first record for this crop and structure whose cell is chosen, or null when there is
// none; the pointer aims into `records`.
const coverage_record* chosen_record(const std::vector<coverage_record>& records, int crop,
                                     unit_structure structure) {
    const auto at = std::find_if(records.begin(), records.end(), [&](const coverage_record& r) {
        return r.cell.chosen && r.crop_number == crop && r.structure == structure;
    });
    return at == records.end() ? nullptr : &*at;
}

// The line's premium from its cell, or why it has none: a clause, its
// sentence's full stop left to the text it goes into.
void price_line(bought_line& line) {
    const coverage_cell& cell = line.record->cell;
    // A refused cell, or one without premiums, leaves producer_premium empty; bottom_line_of later
    // reads that as the line having no premium.
    if (cell.refused || !cell.premiums) {
        line.reason = cell.absent_reason.empty() ? "its premium cannot be rated" : cell.absent_reason;
        // A reason such as "too few acres." loses its final full stop so it can sit inside the
        // farm's reason sentence.
        if (line.reason.ends_with('.'))
            line.reason.pop_back();
        return;
    }
    line.insured_acres = cell.insured_acres;
    line.producer_premium = cell.premiums->producer_premium;
    line.producer_premium_per_acre = cell.premiums->producer_premium_per_acre;
}

} // namespace

farm_bottom_line bottom_line_of(const policy_inputs& inputs, const quote_details& quote,
                                const std::vector<coverage_record>& records) {
    farm_bottom_line out;
    bought_line whole_farm;
    whole_farm.structure = unit_structure::whole_farm;
    for (const int crop : all_crops()) {
        // The chosen units record gates every crop, including crops bought as an enterprise unit
        // or as whole farm.
        if (inputs.units(crop).empty() || !chosen_record(records, crop, unit_structure::units))
            continue;
        const std::optional<bought_structure> bought = bought_structure_of(quote, crop);
        // Whole-farm crops only join the shared line here; that line is priced once, after the
        // loop.
        if (bought == bought_structure::whole_farm) {
            whole_farm.crops.push_back(crop);
            continue;
        }
        bought_line line;
        line.crop_number = crop;
        line.crops = {crop};
        // No bought structure leaves the line without a structure or a record, and its reason
        // later stops the farm total.
        if (!bought) {
            line.reason = "what is bought is not a choice the program knows; choose it in Quote Details";
        } else {
            line.structure = comparison_structure(*bought);
            line.record = chosen_record(records, crop, *line.structure);
            price_line(line);
        }
        out.lines.push_back(std::move(line));
    }
    if (!whole_farm.crops.empty()) {
        // Crop 0 stands for the whole-farm unit; without its chosen record the line gets a reason
        // instead of a premium.
        whole_farm.record = chosen_record(records, 0, unit_structure::whole_farm);
        if (whole_farm.record)
            price_line(whole_farm);
        else
            whole_farm.reason = "the whole-farm unit needs two or more of its crops with units";
        out.lines.push_back(std::move(whole_farm));
    }
    if (out.lines.empty()) {
        out.reason = "no crop with units is rated";
        return out;
    }
    double total = 0.0;
    // The first line without a premium ends the loop, and the farm's premium and per-acre stay
    // empty. For example: "the total needs every premium, and Corn has none: its premium cannot be
    // rated".
    for (const bought_line& line : out.lines) {
        if (!line.producer_premium) {
            const std::string name = line.crop_number == 0 ? std::string("the whole-farm unit")
                                                           : std::string(crop_display_name(line.crop_number));
            out.reason = c_format("the total needs every premium, and %s has none: %s", name, line.reason);
            return out;
        }
        total += *line.producer_premium;
        out.insured_acres += line.insured_acres;
    }
    out.producer_premium = total;
    // Zero insured acres leave the per-acre figure empty instead of dividing by zero; for example,
    // 1234 over 100 acres gives 12.34.
    if (out.insured_acres > 0.0)
        out.producer_premium_per_acre = round_to_places(total / out.insured_acres, 2);
    return out;
}

// A record counts as bought when some line's record has the same crop number and structure and the
// record's own cell is chosen.
bool is_bought(const farm_bottom_line& bottom_line, const coverage_record& record) {
    return std::any_of(bottom_line.lines.begin(), bottom_line.lines.end(), [&](const bought_line& line) {
        return line.record && line.record->crop_number == record.crop_number &&
               line.record->structure == record.structure && record.cell.chosen;
    });
}

// Joins the crop names with ", "; the whole-farm line (crop 0) wraps them, as in "Whole Farm
// (Corn, Soybeans)".
std::string bought_line_name(const bought_line& line) {
    std::string names;
    for (const int crop : line.crops)
        names += (names.empty() ? "" : ", ") + std::string(crop_display_name(crop));
    return line.crop_number == 0 ? "Whole Farm (" + names + ")" : names;
}

// With no structure the result is "not chosen", and with a structure but no record it is "<title>,
// not formed". Otherwise it gives the title with the record's coverage level, passed through
// std::to_string, followed by "%".
std::string bought_line_words(const bought_line& line) {
    if (!line.structure)
        return "not chosen";
    const std::string title(unit_structure_title(*line.structure));
    if (!line.record)
        return title + ", not formed";
    return title + " at " + std::to_string(line.record->coverage_level) + "%";
}
