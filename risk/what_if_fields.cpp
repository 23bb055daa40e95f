#include "risk/what_if_fields.h"

#include "county/crops.h"

#include <array>
#include <string>

namespace {

using view = what_if_cell_view;

table_value optional_number(const std::optional<double>& value, int places) {
    return value ? table_value::of_number(*value, places) : table_value::none();
}

// The crop's named season; null for the whole farm.
const what_if_crop* crop_season(const view& c) {
    return c.record->structure == unit_structure::whole_farm ? nullptr
                                                             : &c.season->crops[c.record->crop_number];
}

// A figure of the cell, empty where it has none.
template <typename Read> table_value figure(const view& c, Read read) {
    return c.figures ? read(*c.figures) : table_value::none();
}

std::string yield_unit_words(const view& c) {
    const what_if_crop* crop = crop_season(c);
    if (!crop)
        return {};
    if (crop->yield.type == what_if_yield::kind::percent_of_aph)
        return "% of APH";
    return std::string(crop_yield_unit(c.record->crop_number)) + "/acre";
}

const std::array fields{
    what_if_field{"harvest_price", 4, field_unit::none, "Harvest\nprice",
                  [](const view& c) {
                      const what_if_crop* crop = crop_season(c);
                      return crop ? table_value::of_number(crop->harvest_price, 4) : table_value::none();
                  }},
    what_if_field{"yield", 2, field_unit::none, "Yield",
                  [](const view& c) {
                      const what_if_crop* crop = crop_season(c);
                      return crop ? table_value::of_number(crop->yield.value, 2) : table_value::none();
                  }},
    what_if_field{"yield_unit", 0, field_unit::none, "Yield\nunit",
                  [](const view& c) {
                      const std::string words = yield_unit_words(c);
                      return words.empty() ? table_value::none() : table_value::of_text(words);
                  }},
    what_if_field{"revenue_per_acre", 2, field_unit::dollars_per_acre, "Revenue",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return table_value::of_number(f.revenue_per_acre, 2);
                      });
                  }},
    what_if_field{"payment_per_acre", 2, field_unit::dollars_per_acre, "Payment",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return table_value::of_number(f.payment_per_acre, 2);
                      });
                  }},
    what_if_field{"payment", 2, field_unit::dollars, "Payment",
                  [](const view& c) {
                      return figure(
                          c, [](const what_if_figures& f) { return table_value::of_number(f.payment, 2); });
                  }},
    what_if_field{"left_per_acre", 2, field_unit::dollars_per_acre, "Left after\npremium",
                  [](const view& c) {
                      return figure(
                          c, [](const what_if_figures& f) { return optional_number(f.left_per_acre, 2); });
                  }},
    what_if_field{"break_even_percent", 2, field_unit::none, "Pays below\n% of APH",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return optional_number(f.at_entered_price.percent_of_aph, 2);
                      });
                  }},
    what_if_field{"break_even_yield", 2, field_unit::none, "Pays below\nyield/acre",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return optional_number(f.at_entered_price.per_acre, 2);
                      });
                  }},
    what_if_field{"harvest_break_even_percent", 2, field_unit::none, "At harvest price\npays below % of APH",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return optional_number(f.at_harvest_price.percent_of_aph, 2);
                      });
                  }},
    what_if_field{"harvest_break_even_yield", 2, field_unit::none, "At harvest price\npays below yield/acre",
                  [](const view& c) {
                      return figure(c, [](const what_if_figures& f) {
                          return optional_number(f.at_harvest_price.per_acre, 2);
                      });
                  }},
    what_if_field{"break_even_sentence", 0, field_unit::none, "When it pays",
                  [](const view& c) {
                      return figure(c, [&c](const what_if_figures& f) {
                          return table_value::of_text(break_even_sentence(*c.inputs, *c.season, *c.record, f,
                                                                          break_even_price::harvest));
                      });
                  }},
    what_if_field{"note", 0, field_unit::none, "Note",
                  [](const view& c) { return table_value::of_text(c.record->cell.absent_reason); }},
};

// The comparison's fields a what-if record starts with.
constexpr std::array<std::string_view, 8> comparison_keys{
    "crop",   "crop_name",     "structure",          "coverage_level",
    "chosen", "insured_acres", "guarantee_per_acre", "producer_premium_per_acre"};

} // namespace

std::span<const what_if_field> what_if_fields() {
    return fields;
}

record_table what_if_record_table(const policy_inputs& inputs, const what_if_season& season,
                                  const std::vector<coverage_record>& records, const what_if_result& result) {
    record_table table;
    for (const std::string_view key : comparison_keys)
        table.fields.emplace_back(key);
    for (const what_if_field& field : fields)
        table.fields.emplace_back(field.key);
    for (std::size_t k = 0; k < records.size(); ++k) {
        const comparison_cell_view place{&records[k], nullptr, nullptr};
        std::vector<table_value> row;
        for (const std::string_view key : comparison_keys)
            row.push_back(comparison_field_named(key).value(place));
        const view cell{&inputs, &season, &records[k], result.figures[k] ? &*result.figures[k] : nullptr};
        for (const what_if_field& field : fields)
            row.push_back(field.value(cell));
        table.rows.push_back(std::move(row));
    }
    return table;
}
