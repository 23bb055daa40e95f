#pragma once

#include "ui/sheet/sheet_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class decimal_edit;
class decimal_label;
class insurance_unit;
class integer_edit;
class missing_data_notice;

// The extra unit input of the Spring Wheat, Barley and Winter Wheat pages.
struct unit_factor_column {
    const char* header;
    std::array<int, 7> item_ids; // rows 1..7
    double insurance_unit::*field;
};

// The page of one crop: its coverage and prevented-planting choices, the
// number of sections, up to seven unit rows with their figures, the two
// information lines and Copy. One implementation serves all seven crops; the
// page classes differ only in the optional factor column.
class crop_unit_page : public sheet_page {
    Q_OBJECT
public:
    static constexpr int unit_rows = 7;

    int crop_number() const { return crop_number_; }

    void load_inputs() override;
    void store_inputs() override;
    void show_results() override;
    void on_copy();

protected:
    crop_unit_page(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                   const unit_factor_column* factor, QWidget* parent);

private:
    // Fixed columns of a unit row besides the optional factor.
    static constexpr int input_count = 6;  // APH yield .. share, written agreement
    static constexpr int result_count = 5; // guarantee .. producer premium

    struct unit_row {
        QLabel* unit_number = nullptr;
        QCheckBox* optional_unit = nullptr;
        std::array<decimal_edit*, input_count> inputs{};
        decimal_edit* factor = nullptr;
        std::array<decimal_label*, result_count> results{};
    };

    void build_controls();
    void enable_inputs(int unit_count);
    void write_unit(unit_row& row, const insurance_unit& unit);
    void read_unit(unit_row& row, insurance_unit& unit);

    int crop_number_;
    const unit_factor_column* factor_;

    QComboBox* coverage_level_ = nullptr;
    QComboBox* pp_level_ = nullptr;
    integer_edit* sections_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* rate_summary_ = nullptr;
    QString status_text_; // the rate summary line, or why the figures are empty
    QLabel* averages_ = nullptr;
    QLabel* no_units_hint_ = nullptr;
    missing_data_notice* notice_ = nullptr;
    std::array<unit_row, unit_rows> rows_{};
};
