#pragma once

#include <QLabel>
#include <QLineEdit>

// The form's and pages' number fields: they show numbers with thousands
// separators and read them back tolerantly (unreadable text reads as 0). The
// conversions themselves live in text/field_text.h.

class decimal_edit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    double read() const;
    // places -1 writes six decimals ("%lf").
    void write(double value, int places);
};

class decimal_label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void write(double value, int places);
};

class integer_edit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    int read() const;
    void write(int value, bool group);
    bool group_digits = true;
};

class long_edit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    long read() const;
    void write(long value); // always grouped
};
