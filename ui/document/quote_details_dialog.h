#pragma once

#include "model/quote_details.h"

#include <QDialog>

class QLineEdit;

// File > Quote Details: who the quote is for and who hands it over. Each
// field's objectName is its key in the scenario file ("Insured", "Crop Year").
class quote_details_dialog : public QDialog {
    Q_OBJECT
public:
    quote_details_dialog(const quote_details& details, QWidget* parent = nullptr);

    // The details as entered, blanks trimmed; an empty field is an absent detail.
    quote_details details() const;

private:
    std::array<QLineEdit*, quote_detail_fields.size()> fields_{};
};
