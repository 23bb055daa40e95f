/*
 * Keeps the Compare Coverage window's fixed column lists as constant arrays and hands them out as
 * spans over static storage, so callers may hold them for as long as they like. A column title
 * joins the field's header and its unit label on two lines. A cell's text looks the field up by
 * the column's key, reads its value from the cell and formats it to the column's places.
 */
#include "ui/compare/compare_columns.h"

#include "text/field_text.h"

#include <array>

namespace {

// Each per-acre figure, at two places, is followed by its dollar total in whole dollars; the
// per-$100-of-guarantee figure comes last.
constexpr std::array premium_columns{
    compare_column{"guarantee_per_acre", 2},        compare_column{"guarantee", 0},
    compare_column{"premium_per_acre", 2},          compare_column{"premium", 0},
    compare_column{"subsidy_per_acre", 2},          compare_column{"subsidy", 0},
    compare_column{"producer_premium_per_acre", 2}, compare_column{"producer_premium", 0},
    compare_column{"producer_premium_per_100", 2},
};

// The payment chance has one place because, as a share, it is shown as a percent.
constexpr std::array payment_columns{
    compare_column{"expected_payment_per_acre", 2}, compare_column{"payment_chance", 1},
    compare_column{"net_cost_per_acre", 2},         compare_column{"loss_ratio", 2},
    compare_column{"bad_year_revenue_per_acre", 2},
};

constexpr std::array<std::string_view, 12> outside_columns{
    "crop",
    "crop_name",
    "structure",
    "coverage_level",
    "chosen",
    "lowest",
    "insured_acres",
    "expected_payment",
    "expected_payment_se",
    "bad_year_revenue_uninsured_per_acre",
    "best_within_budget",
    "note",
};

} // namespace

std::span<const compare_column> compare_premium_columns() {
    return premium_columns;
}

std::span<const compare_column> compare_payment_columns() {
    return payment_columns;
}

std::span<const std::string_view> compare_fields_outside_columns() {
    return outside_columns;
}

QString compare_column_title(const comparison_field& field) {
    QString title = QString::fromUtf8(field.header.data(), static_cast<qsizetype>(field.header.size()));
    const std::string_view unit = field_unit_label(field.unit);
    // A field whose unit has no label gets a one-line title.
    if (!unit.empty())
        title += "\n" + QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
    return title;
}

QString compare_cell_text(const compare_column& column, const comparison_cell_view& cell) {
    const comparison_field& field = comparison_field_named(column.key);
    const table_value value = field.value(cell);
    // Any value that is not a number, an absent one included, gives an empty cell rather than a
    // zero.
    if (value.type != table_value::kind::number)
        return {};
    // Shares are held as fractions and shown as percents: 0.125 in a one-place column becomes 12.5
    // before formatting.
    const double shown = field.unit == field_unit::share ? value.number * 100.0 : value.number;
    return QString::fromStdString(format_decimal_field(shown, column.places));
}
