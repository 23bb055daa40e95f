#pragma once

#include "risk/comparison_fields.h"

#include <QString>

#include <span>
#include <string_view>

// The Compare Coverage window's layout of the comparison's fields: each unit
// structure's premium columns, then each structure's payment columns, every
// column a field of comparison_fields() shown to its own places.
struct compare_column {
    std::string_view key;
    int places; // as the window shows it; a share is shown as a percent
};

std::span<const compare_column> compare_premium_columns();
std::span<const compare_column> compare_payment_columns();

// The fields the window shows other than as a column: a cell's place is its
// table, row and column group, its marks are its colours, the rest are in its
// tool tip or the notes under its table. Copy and Export CSV carry them all.
std::span<const std::string_view> compare_fields_outside_columns();

// "Guarantee\n$/acre": the field's words and its unit's label.
QString compare_column_title(const comparison_field& field);

// The cell's text: the field's value to the column's places, grouped as the
// pages show figures; empty when absent.
QString compare_cell_text(const compare_column& column, const comparison_cell_view& cell);
