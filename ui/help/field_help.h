#pragma once

#include <QString>

class QWidget;

// One line on what a column or input means, keyed by its label as shown
// (line breaks read as spaces): "APH Yield", "Zavo Price, per bushel". The
// same words as the user guide, in short; empty for a label without help.
QString field_help(const QString& label);

// Gives the widgets the label's help as tooltip and What's This text.
void add_field_help(const QString& label, std::initializer_list<QWidget*> widgets);
