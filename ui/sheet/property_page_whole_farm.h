#pragma once

#include "ui/sheet/sheet_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class decimal_label;
class missing_data_notice;

// The last page: enterprise coverage and prevented-planting choices per crop,
// the whole-farm unit's choices, the eight rows of enterprise and whole-farm
// figures, Copy and three developer tools.
class property_page_whole_farm : public sheet_page {
    Q_OBJECT
public:
    static constexpr int figure_rows = 8; // seven crops, then the whole farm
    static constexpr int figure_columns = 5;

    property_page_whole_farm(farm_policy& policy, doc_zavo_calc* document, QWidget* parent = nullptr);

    void load_inputs() override;
    void store_inputs() override;
    void show_results() override;

    void on_copy();
    void on_test();
    void on_acreage_loop_test();
    void on_b_value_dump();

private:
    void build_controls();

    std::array<QComboBox*, figure_rows> coverage_level_{};
    std::array<QComboBox*, figure_rows> pp_level_{};
    std::array<std::array<decimal_label*, figure_columns>, figure_rows> figures_{};
    QCheckBox* harvest_option_ = nullptr;
    QLabel* limited_line_ = nullptr;
    QLabel* status_line_ = nullptr;
    missing_data_notice* notice_ = nullptr;
};
