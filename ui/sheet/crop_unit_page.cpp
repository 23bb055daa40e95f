#include "ui/sheet/crop_unit_page.h"

#include "county/crops.h"
#include "model/alert_batch.h"
#include "model/farm_policy.h"
#include "model/prevented_planting.h"
#include "rating/checked_pages.h"
#include "rating/crop_results.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/coverage_choices.h"
#include "ui/sheet/field_width.h"
#include "ui/sheet/figure_problems.h"
#include "ui/sheet/missing_data_notice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <string_view>

namespace {

struct unit_input_column {
    const char* header;
    std::array<int, 7> item_ids;
    int decimals;
    double insurance_unit::*field;
    const char* widest_text;
    field_limits limits;
};

// APH yield .. share before the figures, the written agreement after them.
constexpr std::array<unit_input_column, 6> input_columns{{
    {"APH\nYield",
     {1081, 1091, 1103, 1105, 1106, 1107, 1108},
     1,
     &insurance_unit::aph_yield,
     "99,999.9",
     input_limits("The APH yield", input_kind::amount)},
    {"65%\nBPR",
     {1083, 1093, 1109, 1110, 1111, 1112, 1113},
     8,
     &insurance_unit::aph_rate,
     "0.00000000",
     input_limits("The base premium rate", input_kind::amount)},
    {"Reference\nYield",
     {1085, 1095, 1114, 1115, 1116, 1117, 1118},
     1,
     &insurance_unit::county_yield,
     "99,999.9",
     input_limits("The reference yield", input_kind::amount)},
    {"Acres",
     {1087, 1097, 1119, 1120, 1121, 1122, 1123},
     1,
     &insurance_unit::acres,
     "99,999.9",
     input_limits("Acres", input_kind::amount)},
    {"Share",
     {1089, 1101, 1124, 1125, 1126, 1127, 1128},
     3,
     &insurance_unit::share,
     "0.000",
     input_limits("The share", input_kind::share)},
    {"65%\nWritten\nAgreement",
     {1090, 1102, 1138, 1140, 1142, 1144, 1145},
     2,
     &insurance_unit::written_agreement_rate,
     "0.0000",
     input_limits("The written agreement rate", input_kind::amount)},
}};
constexpr std::size_t written_agreement = 5;
constexpr const char* written_agreement_header_beside_factor = "Written\nAgreement";

struct result_column {
    const char* header;
    std::array<int, 7> item_ids;
    int decimals;
    double row_results::*figure;
    const char* widest_text;
};

constexpr std::array<result_column, 5> result_columns{{
    {"Rev.\nGuar.",
     {1136, 1137, 1139, 1141, 1143, 1146, 1148},
     2,
     &row_results::revenue_guarantee,
     "99,999.99"},
    {"Loaded\nPer-Acre\nPremium",
     {1150, 1152, 1153, 1154, 1155, 1156, 1157},
     2,
     &row_results::premium_per_acre,
     "9,999.99"},
    {"Total\nPremium",
     {1165, 1166, 1167, 1168, 1169, 1170, 1171},
     0,
     &row_results::total_premium,
     "9,999,999"},
    {"Zavo\nSubsidy", {1186, 1189, 1192, 1196, 1198, 1201, 1204}, 0, &row_results::subsidy, "9,999,999"},
    {"Producer\nPremium",
     {1158, 1159, 1160, 1161, 1162, 1163, 1164},
     0,
     &row_results::producer_premium,
     "9,999,999"},
}};

constexpr std::array<int, 7> unit_number_ids{1129, 1130, 1131, 1132, 1133, 1134, 1135};
constexpr std::array<int, 7> optional_unit_ids{1048, 1056, 1064, 1069, 1072, 1075, 1078};
constexpr int factor_decimals = 2;

enum item_id : int {
    coverage_level_id = 1012,
    pp_level_id = 1015,
    sections_id = 1179,
    copy_id = 1172,
    rate_summary_id = 1173,
    averages_id = 1174,
};

// The prevented-planting entry shown for a stored choice: 0, 1, else 2.
int pp_entry_of(int pp_select) {
    return pp_select == 0 ? 0 : pp_select == 1 ? 1 : 2;
}

QLabel& column_header(QWidget& parent, const char* text) {
    auto& header = *new QLabel(QString::fromLatin1(text), &parent);
    header.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return header;
}

} // namespace

crop_unit_page::crop_unit_page(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                               const unit_factor_column* factor, QWidget* parent)
    : sheet_page(policy, document,
                 QString::fromUtf8(crop_display_name(crop_number).data(),
                                   static_cast<qsizetype>(crop_display_name(crop_number).size())),
                 parent),
      crop_number_(crop_number), factor_(factor) {
    build_controls();
}

void crop_unit_page::build_controls() {
    auto& top = *new QGridLayout;
    coverage_level_ = &with_item_id(*new QComboBox(this), coverage_level_id);
    pp_level_ = &with_item_id(*new QComboBox(this), pp_level_id);
    sections_ = &with_item_id(*new integer_edit(this), sections_id);
    copy_ = &with_item_id(*new QPushButton("Copy", this), copy_id);
    rate_summary_ = &with_item_id(*new QLabel(this), rate_summary_id);
    averages_ = &with_item_id(*new QLabel(this), averages_id);
    fit_width_to_text(*coverage_level_, "0.000000");
    fit_width_to_text(*pp_level_, "0.000000");
    fit_width_to_text(*sections_, "99,999");
    sections_->setAlignment(Qt::AlignRight);
    sections_->set_limits(input_limits("The number of sections", input_kind::count));
    recompute_on_edit(*sections_);
    copy_->setAutoDefault(false);
    for (QLabel* line : {rate_summary_, averages_}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    top.addWidget(new QLabel("Coverage Level Percent", this), 0, 0);
    top.addWidget(coverage_level_, 0, 1);
    top.addWidget(new QLabel("Prevented Planting Coverage Level", this), 1, 0);
    top.addWidget(pp_level_, 1, 1);
    auto& sections_row = *new QHBoxLayout;
    sections_row.addStretch(1);
    sections_row.addWidget(new QLabel("Number of Sections Farmed", this));
    sections_row.addSpacing(6);
    sections_row.addWidget(sections_);
    sections_row.addSpacing(12);
    sections_row.addWidget(copy_);
    top.addLayout(&sections_row, 0, 2);
    top.addWidget(rate_summary_, 1, 2);
    top.addWidget(averages_, 2, 2);
    top.setColumnStretch(2, 1);
    top.setHorizontalSpacing(10);

    auto& table = *new QGridLayout;
    table.setHorizontalSpacing(6);
    table.setVerticalSpacing(4);
    int column = 0;
    table.addWidget(&column_header(*this, "Unit\nNo."), 0, column++);
    table.addWidget(&column_header(*this, "Opt.\nUnit"), 0, column++);
    const int first_input_column = column;
    for (std::size_t i = 0; i < written_agreement; ++i) {
        table.addWidget(&column_header(*this, input_columns[i].header), 0, column++);
    }
    const int first_result_column = column;
    for (const result_column& figure : result_columns) {
        table.addWidget(&column_header(*this, figure.header), 0, column++);
    }
    const int written_agreement_column = column;
    const char* agreement_header =
        factor_ != nullptr ? written_agreement_header_beside_factor : input_columns[written_agreement].header;
    table.addWidget(&column_header(*this, agreement_header), 0, column++);
    const int factor_column = column;
    if (factor_ != nullptr) {
        table.addWidget(&column_header(*this, factor_->header), 0, column++);
    }

    for (std::size_t k = 0; k < rows_.size(); ++k) {
        unit_row& row = rows_[k];
        const int grid_row = static_cast<int>(k) + 1;
        row.unit_number = &with_item_id(*new QLabel(this), unit_number_ids[k]);
        row.unit_number->setAlignment(Qt::AlignCenter);
        table.addWidget(row.unit_number, grid_row, 0);
        row.optional_unit = &with_item_id(*new QCheckBox(this), optional_unit_ids[k]);
        table.addWidget(row.optional_unit, grid_row, 1, Qt::AlignCenter);
        recompute_on_click(*row.optional_unit);
        for (std::size_t i = 0; i < input_columns.size(); ++i) {
            auto& edit = with_item_id(*new decimal_edit(this), input_columns[i].item_ids[k]);
            edit.setAlignment(Qt::AlignRight);
            fit_width_to_text(edit, input_columns[i].widest_text);
            edit.set_limits(input_columns[i].limits);
            const int grid_column =
                i == written_agreement ? written_agreement_column : first_input_column + static_cast<int>(i);
            table.addWidget(&edit, grid_row, grid_column);
            recompute_on_edit(edit);
            row.inputs[i] = &edit;
        }
        for (std::size_t i = 0; i < result_columns.size(); ++i) {
            auto& figure = with_item_id(*new decimal_label(this), result_columns[i].item_ids[k]);
            figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fit_width_to_text(figure, result_columns[i].widest_text);
            table.addWidget(&figure, grid_row, first_result_column + static_cast<int>(i));
            row.results[i] = &figure;
        }
        if (factor_ != nullptr) {
            row.factor = &with_item_id(*new decimal_edit(this), factor_->item_ids[k]);
            row.factor->setAlignment(Qt::AlignRight);
            fit_width_to_text(*row.factor, "0.0000");
            row.factor->set_limits(input_limits("The factor", input_kind::amount));
            table.addWidget(row.factor, grid_row, factor_column);
            recompute_on_edit(*row.factor);
        }
    }
    table.setColumnStretch(column, 1);

    notice_ = new missing_data_notice(this);

    auto& page = *new QVBoxLayout(this);
    page.addLayout(&top);
    page.addWidget(notice_);
    page.addSpacing(10);
    page.addLayout(&table);
    no_units_hint_ = new QLabel(
        QStringLiteral("No units yet: set the Number of Units for %1 on the main form.").arg(caption()),
        this);
    no_units_hint_->setObjectName("no_units_hint");
    no_units_hint_->hide();
    page.addWidget(no_units_hint_);
    page.addStretch(1);

    recompute_on_pick(*coverage_level_);
    recompute_on_pick(*pp_level_);
    connect(copy_, &QPushButton::clicked, this, &crop_unit_page::on_copy);
}

void crop_unit_page::load_inputs() {
    const std::size_t c = static_cast<std::size_t>(crop_number_ - 1);
    copy_->show();
    fill_coverage_choices_county(*coverage_level_, policy_.coverage_level[c], policy_.data(),
                                 policy_.state_fips, policy_.county_fips, crop_number_);
    pp_level_->clear();
    for (const std::string_view label : pp_choice_labels)
        pp_level_->addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
    pp_level_->setCurrentIndex(pp_entry_of(policy_.pp_select[c]));
    sections_->write(policy_.sections[c], true);

    const unit_list& units = policy_.units(crop_number_);
    for (int k = 0; k < unit_rows; ++k) {
        if (const insurance_unit* unit = units.at(k)) {
            write_unit(rows_[static_cast<std::size_t>(k)], *unit);
        }
    }
    enable_inputs(units.count());
    show_results();
}

void crop_unit_page::write_unit(unit_row& row, const insurance_unit& unit) {
    row.optional_unit->setChecked(unit.optional_unit);
    for (std::size_t i = 0; i < input_columns.size(); ++i) {
        row.inputs[i]->write(unit.*input_columns[i].field, input_columns[i].decimals);
    }
    if (row.factor != nullptr) {
        row.factor->write(unit.*factor_->field, factor_decimals);
    }
}

void crop_unit_page::enable_inputs(int unit_count) {
    const bool crop_inputs_enabled = policy_.crop_rated(crop_number_);
    coverage_level_->setEnabled(crop_inputs_enabled);
    pp_level_->setEnabled(crop_inputs_enabled);
    sections_->setEnabled(crop_inputs_enabled);
    no_units_hint_->setVisible(crop_inputs_enabled && unit_count == 0);
    for (int k = 0; k < unit_rows; ++k) {
        // A row without a unit has nothing to edit: what it took would be lost.
        const bool enabled = crop_inputs_enabled && unit_count > k;
        unit_row& row = rows_[static_cast<std::size_t>(k)];
        row.optional_unit->setEnabled(enabled);
        for (decimal_edit* edit : row.inputs) {
            edit->setEnabled(enabled);
        }
        if (row.factor != nullptr) {
            row.factor->setEnabled(enabled);
        }
    }
}

void crop_unit_page::store_inputs() {
    const std::size_t c = static_cast<std::size_t>(crop_number_ - 1);
    coverage_choice_percent(*coverage_level_, policy_.coverage_level[c]);
    const int pp_entry = pp_level_->currentIndex();
    // An odd stored choice shows as entry 2; it changes only when the user picks.
    if (pp_entry != pp_entry_of(policy_.pp_select[c])) {
        policy_.pp_select[c] = pp_entry == 0 ? 0 : pp_entry == 1 ? 1 : 2;
    }
    policy_.sections[c] = sections_->read();
    unit_list& units = policy_.units(crop_number_);
    for (int k = 0; k < unit_rows; ++k) {
        if (insurance_unit* unit = units.at(k)) {
            read_unit(rows_[static_cast<std::size_t>(k)], *unit);
        }
    }
}

void crop_unit_page::read_unit(unit_row& row, insurance_unit& unit) {
    unit.optional_unit = row.optional_unit->isChecked();
    for (std::size_t i = 0; i < input_columns.size(); ++i) {
        unit.*input_columns[i].field = row.inputs[i]->read();
    }
    if (row.factor != nullptr) {
        unit.*factor_->field = row.factor->read();
    }
}

void crop_unit_page::show_results() {
    const checked_crop_page page = rate_checked_crop_page(policy_, crop_number_);
    const crop_page_results& results = page.results;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        unit_row& row = rows_[k];
        const std::optional<row_results>& figures = results.rows[k];
        for (std::size_t i = 0; i < result_columns.size(); ++i) {
            // Only the guarantee (column 0) is rated when the premiums' table is missing.
            if (figures && (i == 0 || results.premiums_rated())) {
                row.results[i]->write((*figures).*result_columns[i].figure, result_columns[i].decimals);
            } else {
                row.results[i]->clear();
            }
        }
        row.unit_number->setText(QString::number(static_cast<int>(k) + 1));
    }
    if (!page.problems.empty()) {
        // The empty figures say why in the line the rates are shown in.
        rate_summary_->setText(problems_text(page.problems));
    } else if (results.rate_summary_line) {
        rate_summary_->setText(QString::fromStdString(*results.rate_summary_line));
    }
    averages_->setText(QString::fromStdString(results.averages_line));
    notice_->show_missing(policy_.data(), results.availability, results.missing_data);
}

void crop_unit_page::on_copy() {
    std::string text;
    {
        const alert_batch batch(policy_);
        policy_.single_crop_dump(text, crop_number_);
    }
    copy_text_to_clipboard(this, text);
}
