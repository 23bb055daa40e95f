#pragma once

#include "ui/controls/typed_number.h"

#include <QLabel>
#include <QLineEdit>

// The form's and pages' number fields. An edit holds the value it was given
// and shows it with thousands separators; the value changes only when the
// user types a new one. Text that does not read as a number, or a value out
// of the field's limits, is refused: the field is marked, says why in its
// tooltip, and keeps its value. A value held with more decimals than shown
// keeps them and shows them in the tooltip.

class number_edit : public QLineEdit {
    Q_OBJECT
public:
    explicit number_edit(QWidget* parent = nullptr);

    void set_limits(const field_limits& limits) { limits_ = limits; }
    // The field's one-line help, its tooltip whenever it has nothing else to say.
    void set_help(const QString& help);
    // Why the last typed text was refused; empty when it was taken.
    const QString& refusal() const { return refusal_; }

signals:
    // The field refused what the user typed (and kept its value).
    void refused(const QString& reason);

protected:
    // Takes what the user typed, if anything; the held value otherwise.
    double held_value();
    void hold(double value, int places, bool group_digits);
    // Whole-number fields drop a typed fraction ("3.9" is taken as 3).
    void set_whole_numbers(bool whole) { whole_numbers_ = whole; }

private:
    void take_typed_text();
    void show_held_value();
    void mark_refused(const QString& reason);

    double value_ = 0.0;
    int places_ = 0;
    bool group_digits_ = true;
    bool whole_numbers_ = false;
    bool typed_ = false;
    field_limits limits_;
    QString refusal_;
    QString help_;
};

class decimal_edit : public number_edit {
    Q_OBJECT
public:
    using number_edit::number_edit;
    double read() { return held_value(); }
    // places -1 writes six decimals ("%lf").
    void write(double value, int places) { hold(value, places, true); }
};

// A computed figure; its cell widens to show any figure whole.
class decimal_label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void write(double value, int places);
};

// Whole numbers: typed "3.9" is taken as 3, and the field then shows 3.
class integer_edit : public number_edit {
    Q_OBJECT
public:
    explicit integer_edit(QWidget* parent = nullptr);
    int read();
    void write(int value, bool group);
    bool group_digits = true;
};

class long_edit : public number_edit {
    Q_OBJECT
public:
    explicit long_edit(QWidget* parent = nullptr);
    long read();
    void write(long value); // always grouped
};
