#pragma once

#include "ui/controls/missing_data_notice.h"

#include "county/crops.h"

class QCheckBox;
class QComboBox;
class QWidget;
class bought_premium_panel;
class decimal_edit;
class integer_edit;

// The controls of one crop on the main form. The form widget owns them all.
struct crop_controls {
    QCheckBox* crop_box = nullptr;
    QCheckBox* harvest_guarantee_box = nullptr;
    decimal_edit* price = nullptr;
    decimal_edit* volatility = nullptr;
    integer_edit* units = nullptr;
    decimal_edit* pp_plus5 = nullptr;
    decimal_edit* pp_plus10 = nullptr;
};

struct main_form_controls {
    QComboBox* state = nullptr;
    QComboBox* county = nullptr;
    missing_data_notice* county_notice = nullptr; // why the county's crops cannot be rated
    per_crop<crop_controls> crops;
    bought_premium_panel* bought_premiums = nullptr;
};

// Lays out form 101 on `form`: state and county on top, a row per crop with its
// check box and Harvest Guarantee Option box, then the "PRICES" group with a
// column per crop and five rows of edits; under them what the farmer pays.
// Every control's objectName is its dialog item id.
main_form_controls build_main_form(QWidget& form);
