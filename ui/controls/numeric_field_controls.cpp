#include "ui/controls/numeric_field_controls.h"

#include "text/field_text.h"

#include <QPalette>
#include <QToolTip>

#include <cmath>
#include <limits>

number_edit::number_edit(QWidget* parent) : QLineEdit(parent) {
    // Connected before any page's own handler, so pages see the new value.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::editingFinished, this, &number_edit::take_typed_text);
}

double number_edit::held_value() {
    take_typed_text();
    return value_;
}

void number_edit::hold(double value, int places, bool group_digits) {
    value_ = value;
    places_ = places;
    group_digits_ = group_digits;
    typed_ = false;
    refusal_.clear();
    show_held_value();
}

void number_edit::take_typed_text() {
    if (!typed_)
        return;
    typed_ = false;
    const typed_number typed = read_typed_number(text().toStdString());
    if (!typed.value) {
        mark_refused(QString::fromStdString(typed.problem));
        return;
    }
    double value = *typed.value;
    if (whole_numbers_) {
        value = std::trunc(value);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            mark_refused(QStringLiteral("%1 is too large.").arg(text().trimmed()));
            return;
        }
    }
    if (const std::string problem = check_limits(value, limits_); !problem.empty()) {
        mark_refused(QString::fromStdString(problem));
        return;
    }
    value_ = value;
    refusal_.clear();
    show_held_value();
}

void number_edit::show_held_value() {
    std::string shown;
    if (whole_numbers_)
        shown = format_integer_field(static_cast<int>(value_), group_digits_);
    else
        shown = format_decimal_field(value_, places_);
    setText(QString::fromStdString(shown));
    // Long numbers show their beginning, not their tail.
    setCursorPosition(0);
    setPalette(QPalette());
    const typed_number reads_back = read_typed_number(shown);
    if (!reads_back.value || *reads_back.value != value_)
        setToolTip(QStringLiteral("Value used: %1").arg(QString::fromStdString(exact_number_text(value_))));
    else
        setToolTip(help_);
}

void number_edit::set_help(const QString& help) {
    help_ = help;
    setWhatsThis(help);
    if (refusal_.isEmpty() && (toolTip().isEmpty() || !toolTip().startsWith(QStringLiteral("Value used"))))
        setToolTip(help);
}

void number_edit::mark_refused(const QString& reason) {
    refusal_ = reason;
    QPalette marked = palette();
    marked.setColor(QPalette::Base, QColor(255, 214, 214));
    setPalette(marked);
    const QString kept =
        QString::fromStdString(whole_numbers_ ? format_integer_field(static_cast<int>(value_), group_digits_)
                                              : format_decimal_field(value_, places_));
    setToolTip(QStringLiteral("%1 The value stays %2.").arg(reason, kept));
    QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
    emit refused(reason);
}

void decimal_label::write(double value, int places) {
    setText(QString::fromStdString(format_decimal_field(value, places)));
    // A figure wider than its cell widens the cell: never "5,678,995" for 205,678,995.
    const int needed = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 2;
    if (needed > minimumWidth())
        setMinimumWidth(needed);
}

integer_edit::integer_edit(QWidget* parent) : number_edit(parent) {
    set_whole_numbers(true);
}

int integer_edit::read() {
    return static_cast<int>(held_value());
}

void integer_edit::write(int value, bool group) {
    group_digits = group;
    hold(value, 0, group);
}

long_edit::long_edit(QWidget* parent) : number_edit(parent) {
    set_whole_numbers(true);
}

long long_edit::read() {
    return static_cast<long>(held_value());
}

void long_edit::write(long value) {
    hold(static_cast<double>(value), 0, true);
}
