/*
 * Turns comparison records into a flat record_table. There is a fixed field list, then one row of
 * values per record in that same order. coverage_record_table copies the field names once and
 * appends each record's values. The value list must therefore stay aligned with the field list
 * index by index: a new field needs a value at the same position. Refused cells, missing premiums
 * and the whole farm's crop number come out as empty values, not zeros.
 */
#include "rating/coverage_comparison_table.h"

#include "county/crops.h"

namespace {

// An empty optional becomes an empty value rather than 0, so per-acre figures left empty for an
// uninsured cell stay blank.
table_value optional_number(const std::optional<double>& value, int places) {
    return value ? table_value::of_number(*value, places) : table_value::none();
}

} // namespace

const std::vector<std::string>& coverage_record_fields() {
    // Built once on the first call and returned by reference; its order is the output column
    // order.
    static const std::vector<std::string> fields{"crop",
                                                 "crop_name",
                                                 "structure",
                                                 "coverage_level",
                                                 "chosen",
                                                 "lowest",
                                                 "insured_acres",
                                                 "guarantee_per_acre",
                                                 "guarantee",
                                                 "premium_per_acre",
                                                 "premium",
                                                 "subsidy_per_acre",
                                                 "subsidy",
                                                 "producer_premium_per_acre",
                                                 "producer_premium",
                                                 "producer_premium_per_100",
                                                 "note"};
    return fields;
}

std::vector<table_value> coverage_record_values(const coverage_record& record) {
    const coverage_cell& cell = record.cell;
    // The whole-farm record carries crop 0, so its crop column is left empty and its name is the
    // fixed "Whole Farm" text instead of a crop lookup.
    const bool farm = record.structure == unit_structure::whole_farm;
    // Null when a table was missing: every premium column is then empty while the guarantee
    // columns can still show.
    const coverage_premiums* p = cell.premiums ? &*cell.premiums : nullptr;
    // Seventeen values, one per field above in the same order. A refused cell blanks acres and
    // guarantee; the other figures blank only through their own optionals. Totals print with 0
    // places, per-acre and per-$100 figures with 2.
    return {
        farm ? table_value::none() : table_value::of_number(record.crop_number, 0),
        table_value::of_text(farm ? "Whole Farm" : std::string(crop_display_name(record.crop_number))),
        table_value::of_text(std::string(unit_structure_key(record.structure))),
        table_value::of_number(record.coverage_level, 0),
        table_value::of_flag(cell.chosen),
        table_value::of_flag(cell.lowest),
        cell.refused ? table_value::none() : table_value::of_number(cell.insured_acres, 2),
        optional_number(cell.guarantee_per_acre, 2),
        cell.refused ? table_value::none() : table_value::of_number(cell.guarantee, 0),
        p ? optional_number(p->premium_per_acre, 2) : table_value::none(),
        p ? table_value::of_number(p->premium, 0) : table_value::none(),
        p ? optional_number(p->subsidy_per_acre, 2) : table_value::none(),
        p ? table_value::of_number(p->subsidy, 0) : table_value::none(),
        p ? optional_number(p->producer_premium_per_acre, 2) : table_value::none(),
        p ? table_value::of_number(p->producer_premium, 0) : table_value::none(),
        p ? optional_number(p->producer_premium_per_100, 2) : table_value::none(),
        table_value::of_text(cell.absent_reason),
    };
}

record_table coverage_record_table(const std::vector<coverage_record>& records) {
    record_table table;
    table.fields = coverage_record_fields();
    // Rows follow the records' order; no records gives a table with its fields and no rows.
    for (const coverage_record& record : records)
        table.rows.push_back(coverage_record_values(record));
    return table;
}
