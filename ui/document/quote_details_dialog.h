#pragma once

#include "county/crops.h"
#include "model/quote_details.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// File > Quote Details: who the quote is for, who hands it over and what the
// farmer buys. Each field's objectName is its key in the scenario file
// ("Insured", "Crop Year", "Corn Structure").
class quote_details_dialog : public QDialog {
    Q_OBJECT
public:
    // A choice is offered for the crops given (those the quote lists); the
    // others keep what they hold.
    quote_details_dialog(const quote_details& details, const per_crop<bool>& crops,
                         QWidget* parent = nullptr);

    // The details as entered, blanks trimmed; an empty field is an absent
    // detail. A choice left as it was keeps its text as written.
    quote_details details() const;

private:
    struct choice_box {
        const quote_detail_field* field;
        int crop_number;
        QComboBox* box;
    };
    void follow_whole_farm();

    quote_details given_;
    std::vector<QLineEdit*> texts_;
    std::vector<choice_box> choices_;
    QCheckBox* what_if_grid_ = nullptr;
};
