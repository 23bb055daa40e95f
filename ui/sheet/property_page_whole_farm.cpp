#include "ui/sheet/property_page_whole_farm.h"

#include "ui/help/field_help.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_batch.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "model/prevented_planting.h"
#include "rating/checked_listings.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/controls/missing_data_notice.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/combination_test_dialog.h"
#include "ui/sheet/coverage_choices.h"
#include "ui/sheet/field_width.h"
#include "ui/sheet/figure_problems.h"
#include "ui/sheet/wait_cursor.h"
#include "ui/sheet/whole_farm_page_ids.h"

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

using whole_farm_page_ids::whole_farm_row;

// By column: selected guarantee, loaded per-acre premium, total premium,
// subsidy, producer premium.
constexpr std::array<std::array<int, 8>, 5> figure_ids{{
    whole_farm_page_ids::selected_guarantee_label,
    whole_farm_page_ids::premium_per_acre_label,
    whole_farm_page_ids::total_premium_label,
    whole_farm_page_ids::subsidy_label,
    whole_farm_page_ids::producer_premium_label,
}};
constexpr std::array<const char*, 5> figure_widest_texts{"99,999.99", "9,999.99", "9,999,999", "9,999,999",
                                                         "9,999,999"};

// The prevented-planting entry shown for a stored choice; -1 for none.
int pp_entry_of(int stored) {
    return stored >= 0 && stored <= 2 ? stored : -1;
}

QString row_label(int row) {
    if (row == whole_farm_row) {
        return "Whole Farm";
    }
    const std::string_view name = crop_display_name(row + 1);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QLabel& header(QWidget& parent, const char* text,
               Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignBottom) {
    auto& label = *new QLabel(QString::fromLatin1(text), &parent);
    add_field_help(label.text(), {&label});
    label.setAlignment(alignment);
    return label;
}

QPushButton& push_button(QWidget& parent, const char* text, int item_id) {
    auto& button = with_item_id(*new QPushButton(QString::fromLatin1(text), &parent), item_id);
    button.setAutoDefault(false);
    return button;
}

} // namespace

property_page_whole_farm::property_page_whole_farm(farm_policy& policy, doc_zavo_calc* document,
                                                   QWidget* parent)
    : sheet_page(policy, document, "Enterprise and Whole Farm Units", parent) {
    build_controls();
}

void property_page_whole_farm::build_controls() {
    auto& note_row = *new QHBoxLayout;
    note_row.addWidget(new QLabel(
        "Note to user: Enter a dollar amount of insurance in the selected revenue guarantee column.", this));
    note_row.addStretch(1);
    auto& copy = push_button(*this, "Copy", whole_farm_page_ids::copy_button);
    note_row.addWidget(&copy);

    auto& table = *new QGridLayout;
    table.setHorizontalSpacing(14);
    table.setVerticalSpacing(4);
    // Grid columns: row label, guarantee, coverage combo, then four figures.
    table.addWidget(&header(*this, "Enterprise Coverage", Qt::AlignLeft | Qt::AlignBottom), 0, 0);
    table.addWidget(&header(*this, "Selected\nRevenue\nGuarantee"), 0, 1);
    table.addWidget(&header(*this, "Coverage\nLevel"), 0, 2);
    table.addWidget(&header(*this, "Loaded\nPer-Acre\nPremium"), 0, 3);
    table.addWidget(&header(*this, "Total\nPremium"), 0, 4);
    table.addWidget(&header(*this, "Zavo\nSubsidy"), 0, 5);
    table.addWidget(&header(*this, "Producer\nPremium"), 0, 6);
    table.addWidget(&header(*this, "$/acre", Qt::AlignHCenter | Qt::AlignTop), 1, 1);
    table.addWidget(&header(*this, "$/acre", Qt::AlignHCenter | Qt::AlignTop), 1, 3);
    for (int column = 4; column <= 6; ++column) {
        table.addWidget(&header(*this, "$", Qt::AlignHCenter | Qt::AlignTop), 1, column);
    }
    constexpr std::array<int, 5> figure_grid_columns{1, 3, 4, 5, 6};
    for (int row = 0; row < figure_rows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        // The whole-farm row stands a little apart from the crops.
        const int grid_row = row + 2 + (row == whole_farm_row ? 1 : 0);
        table.addWidget(new QLabel(row_label(row), this), grid_row, 0);
        coverage_level_[r] =
            &with_item_id(*new QComboBox(this), whole_farm_page_ids::coverage_level_combo[r]);
        fit_width_to_text(*coverage_level_[r], "0.000000");
        table.addWidget(coverage_level_[r], grid_row, 2);
        recompute_on_pick(*coverage_level_[r]);
        for (std::size_t column = 0; column < figure_columns; ++column) {
            auto& figure = with_item_id(*new decimal_label(this), figure_ids[column][r]);
            figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fit_width_to_text(figure, figure_widest_texts[column]);
            table.addWidget(&figure, grid_row, figure_grid_columns[column]);
            figures_[r][column] = &figure;
        }
    }
    table.setRowMinimumHeight(whole_farm_row + 2, 6);
    table.setColumnStretch(7, 1);

    auto& pp_grid = *new QGridLayout;
    pp_grid.setVerticalSpacing(4);
    for (int row = 0; row < figure_rows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        pp_grid.addWidget(new QLabel("Prevented Planting Coverage Level " + row_label(row) + ":", this), row,
                          0);
        pp_level_[r] = &with_item_id(*new QComboBox(this), whole_farm_page_ids::pp_level_combo[r]);
        fit_width_to_text(*pp_level_[r], "0.000000");
        pp_grid.addWidget(pp_level_[r], row, 1);
        recompute_on_pick(*pp_level_[r]);
    }

    limited_line_ = &with_item_id(*new QLabel(this), whole_farm_page_ids::limited_line);
    auto& test = push_button(*this, "Test", whole_farm_page_ids::test_button);
    auto& acreage_loop_test =
        push_button(*this, "Acreage Loop Test", whole_farm_page_ids::acreage_loop_test_button);
    auto& b_value_dump = push_button(*this, "B Value Dump", whole_farm_page_ids::b_value_dump_button);
    harvest_option_ = &with_item_id(*new QCheckBox("Harvest Guarantee Option for Whole Farm", this),
                                    whole_farm_page_ids::harvest_option_box);
    recompute_on_click(*harvest_option_);
    auto& tools = *new QGridLayout;
    tools.addWidget(limited_line_, 0, 0, 1, 3);
    tools.addWidget(&test, 1, 0);
    tools.addWidget(&acreage_loop_test, 1, 1);
    tools.addWidget(&b_value_dump, 2, 1);
    tools.setRowStretch(3, 1);
    tools.addWidget(harvest_option_, 4, 0, 1, 3);
    tools.setColumnStretch(2, 1);

    auto& lower = *new QHBoxLayout;
    lower.addLayout(&pp_grid);
    lower.addSpacing(24);
    lower.addLayout(&tools);
    lower.addStretch(1);

    status_line_ = &with_item_id(*new QLabel(this), whole_farm_page_ids::status_line);
    status_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    notice_ = new missing_data_notice(this);

    auto& page = *new QVBoxLayout(this);
    page.addLayout(&note_row);
    page.addWidget(notice_);
    page.addSpacing(6);
    page.addLayout(&table);
    page.addSpacing(12);
    page.addLayout(&lower);
    page.addStretch(1);
    page.addWidget(status_line_);

    connect(&copy, &QPushButton::clicked, this, &property_page_whole_farm::on_copy);
    connect(&test, &QPushButton::clicked, this, &property_page_whole_farm::on_test);
    connect(&acreage_loop_test, &QPushButton::clicked, this, &property_page_whole_farm::on_acreage_loop_test);
    connect(&b_value_dump, &QPushButton::clicked, this, &property_page_whole_farm::on_b_value_dump);
}

void property_page_whole_farm::load_inputs() {
    const policy_inputs& inputs = policy_.inputs;
    const crop_questions crops = ask_crop_questions(
        inputs, lookup_county_values(*policy_.data, inputs.state_fips, inputs.county_fips));
    int whole_farm_crops = 0;
    for (const int c : all_crops()) {
        QComboBox& coverage_level = *coverage_level_[crop_slot(c)];
        fill_coverage_choices_all(coverage_level, inputs.enterprise_coverage_level[c]);
        coverage_level.setEnabled(crops.rated[c]);
        if (crops.in_whole_farm[c]) {
            ++whole_farm_crops;
        }
    }
    fill_coverage_choices_all(*coverage_level_[whole_farm_row], inputs.whole_farm_coverage_level);
    coverage_level_[whole_farm_row]->setEnabled(whole_farm_crops > 1);

    for (int row = 0; row < figure_rows; ++row) {
        QComboBox& pp_level = *pp_level_[static_cast<std::size_t>(row)];
        pp_level.clear();
        for (const std::string_view label : pp_choice_labels)
            pp_level.addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
        const int stored = row == whole_farm_row ? inputs.pp_select_whole_farm
                                                 : inputs.pp_select_enterprise[row + 1]; // crop rows first
        pp_level.setCurrentIndex(pp_entry_of(stored));
    }
    harvest_option_->setChecked(inputs.harvest_guarantee_whole_farm);
    show_results();
}

void property_page_whole_farm::store_inputs() {
    policy_inputs& inputs = policy_.inputs;
    for (const int c : all_crops())
        coverage_choice_percent(*coverage_level_[crop_slot(c)], inputs.enterprise_coverage_level[c]);
    coverage_choice_percent(*coverage_level_[whole_farm_row], inputs.whole_farm_coverage_level);
    // A stored choice outside the list shows no entry; it changes only when
    // the user picks one.
    const auto store_pp = [](const QComboBox& combo, int& stored) {
        if (combo.currentIndex() != pp_entry_of(stored)) {
            stored = combo.currentIndex();
        }
    };
    for (const int c : all_crops())
        store_pp(*pp_level_[crop_slot(c)], inputs.pp_select_enterprise[c]);
    store_pp(*pp_level_[whole_farm_row], inputs.pp_select_whole_farm);
    inputs.harvest_guarantee_whole_farm = harvest_option_->isChecked();
}

void property_page_whole_farm::show_results() {
    const checked_whole_farm_page checked =
        rate_checked_whole_farm_page(policy_.inputs, policy_.derived, *policy_.data, *policy_.alerts);
    // The document keeps the record of the page as rated; a refused page leaves it.
    if (checked.rated)
        policy_.derived = checked.figures.derived;
    const whole_farm_page_figures& page = checked.figures;
    limited_line_->setText(QString::fromStdString(page.limited_line));
    for (std::size_t r = 0; r < page.rows.size(); ++r) {
        const whole_farm_page_row& row = page.rows[r];
        std::array<decimal_label*, figure_columns>& figures = figures_[r];
        const std::array<std::optional<double>, 5> shown = whole_farm_page_row_figures(row);
        for (std::size_t column = 0; column < figure_columns; ++column) {
            if (shown[column]) {
                figures[column]->write(*shown[column], whole_farm_page_decimals[column]);
            } else {
                figures[column]->clear();
            }
        }
    }
    // Empty figures say why in the status line.
    status_line_->setText(checked.problems.empty() ? QString::fromStdString(page.status_line)
                                                   : problems_text(checked.problems));
    notice_->show_missing(*policy_.data, page.availability, page.missing_data);
}

void property_page_whole_farm::on_copy() {
    checked_listing listing;
    {
        const alert_batch batch(policy_);
        listing = checked_whole_farm_copy(policy_.inputs, &policy_.derived, *policy_.data, *policy_.alerts);
    }
    copy_listing_to_clipboard(this, listing);
}

void property_page_whole_farm::on_test() {
    int first_pattern = 1;
    int last_pattern = 63;
    const int opened_state = policy_.inputs.state_fips;
    const int opened_county = policy_.inputs.county_fips;
    combination_test_dialog dialog(this, policy_, policy_.inputs.county_fips, first_pattern, last_pattern,
                                   policy_.inputs.harvest_guarantee_whole_farm);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    checked_listing listing;
    {
        const wait_cursor busy;
        const alert_batch batch(policy_);
        // The table sets the crop ticks pattern by pattern; the user's own stay.
        listing = checked_combination_test(policy_.inputs, &policy_.derived, first_pattern, last_pattern,
                                           *policy_.data, *policy_.alerts);
    }
    // OK may have moved the policy to another state and county: rate there,
    // as the main form does when the place changes.
    if (policy_.inputs.state_fips != opened_state || policy_.inputs.county_fips != opened_county) {
        policy_.refresh_county_values();
    }
    load_inputs();
    copy_listing_to_clipboard(this, listing);
}

void property_page_whole_farm::on_acreage_loop_test() {
    checked_listing listing;
    {
        const wait_cursor busy;
        const alert_batch batch(policy_);
        listing = checked_acreage_loop(policy_.inputs, &policy_.derived, *policy_.data, *policy_.alerts);
    }
    copy_listing_to_clipboard(this, listing);
}

void property_page_whole_farm::on_b_value_dump() {
    checked_listing listing;
    {
        const wait_cursor busy;
        const alert_batch batch(policy_);
        listing = checked_b_value_dump(policy_.inputs, &policy_.derived, *policy_.data, *policy_.alerts);
    }
    copy_listing_to_clipboard(this, listing);
}
