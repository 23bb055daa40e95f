#include "ui/controls/numeric_field_controls.h"

#include "text/field_text.h"

double decimal_edit::read() const {
    return read_decimal_field(text().toStdString());
}

void decimal_edit::write(double value, int places) {
    setText(QString::fromStdString(format_decimal_field(value, places)));
}

void decimal_label::write(double value, int places) {
    setText(QString::fromStdString(format_decimal_field(value, places)));
}

int integer_edit::read() const {
    return read_integer_field(text().toStdString());
}

void integer_edit::write(int value, bool group) {
    group_digits = group;
    setText(QString::fromStdString(format_integer_field(value, group_digits)));
}

long long_edit::read() const {
    return read_long_field(text().toStdString());
}

void long_edit::write(long value) {
    setText(QString::fromStdString(format_long_field(static_cast<int>(value))));
}
