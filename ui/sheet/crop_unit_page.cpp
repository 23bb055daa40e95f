/*
 * Builds and runs one crop's page of the sheet: load_inputs copies the policy's inputs for the
 * crop into the controls, store_inputs copies them back, and show_results rates the page and fills
 * the figure labels and information lines. The six inputs of each unit row come from the
 * input_columns table, whose member pointers name the insurance_unit field a column reads and
 * writes, so building, writing and reading all walk the same table. Edits, clicks and picks are
 * wired to recompute, and rows past the crop's unit count are disabled, as store_inputs reads back
 * only rows that have a unit.
 */
#include "ui/sheet/crop_unit_page.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_batch.h"
#include "model/aph_yield_check.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "model/prevented_planting.h"
#include "rating/checked_listings.h"
#include "rating/checked_pages.h"
#include "rating/crop_results.h"
#include "rating/rate.h"
#include "ui/clipboard/copy_text_to_clipboard.h"
#include "ui/controls/missing_data_notice.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/help/field_help.h"
#include "ui/sheet/coverage_choices.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/field_width.h"
#include "ui/sheet/figure_problems.h"
#include "ui/sheet/rating_details.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <string>
#include <string_view>

namespace {

// One editable column of a unit row: its header, one item id per row, the decimals the edit is
// written with, the insurance_unit member it reads and writes through a member pointer, the text
// its width is fitted to and its input limits.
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
    {"APH\nYield", crop_page_ids::aph_yield_edit, 1, &insurance_unit::aph_yield, "99,999.9",
     input_limits("The APH yield", input_kind::amount)},
    {"65%\nBPR", crop_page_ids::aph_rate_edit, 8, &insurance_unit::aph_rate, "0.00000000",
     input_limits("The base premium rate", input_kind::amount)},
    {"Reference\nYield", crop_page_ids::reference_yield_edit, 1, &insurance_unit::county_yield, "99,999.9",
     input_limits("The reference yield", input_kind::amount)},
    {"Acres", crop_page_ids::acres_edit, 1, &insurance_unit::acres, "99,999.9",
     input_limits("Acres", input_kind::amount)},
    {"Share", crop_page_ids::share_edit, 3, &insurance_unit::share, "0.000",
     input_limits("The share", input_kind::share)},
    {"65%\nWritten\nAgreement", crop_page_ids::written_agreement_edit, 2,
     &insurance_unit::written_agreement_rate, "0.0000",
     input_limits("The written agreement rate", input_kind::amount)},
}};
// Index of the written agreement in input_columns; build_controls lays the first five inputs
// before the figures and this one after them.
constexpr std::size_t written_agreement = 5;
// Used when a factor column follows, in place of the header with the "65%" line.
constexpr const char* written_agreement_header_beside_factor = "Written\nAgreement";

// The page's five figures, in the order crop_page_row_figures gives them.
struct result_column {
    const char* header;
    std::array<int, 7> item_ids;
    int decimals;
    const char* widest_text;
};

// Per-row figure labels; decimals is what show_results writes each figure with, so Total Premium,
// Subsidy and Producer Premium show whole numbers.
constexpr std::array<result_column, 5> result_columns{{
    {"Rev.\nGuar.", crop_page_ids::revenue_guarantee_label, 2, "99,999.99"},
    {"Loaded\nPer-Acre\nPremium", crop_page_ids::premium_per_acre_label, 2, "9,999.99"},
    {"Total\nPremium", crop_page_ids::total_premium_label, 0, "9,999,999"},
    {"Zavo\nSubsidy", crop_page_ids::subsidy_label, 0, "9,999,999"},
    {"Producer\nPremium", crop_page_ids::producer_premium_label, 0, "9,999,999"},
}};

// Decimals the factor edit is written with in write_unit.
constexpr int factor_decimals = 2;

// The prevented-planting entry shown for a stored choice; -1 for none, as a
// choice outside the list is refused until one is picked.
int pp_entry_of(int pp_select) {
    // For example 1 shows entry 1, while 3 or -1 shows none.
    return pp_select >= 0 && pp_select <= 2 ? pp_select : -1;
}

// How a message names a unit's field: "APH Yield, unit 2".
QString unit_field_name(const char* header, std::size_t k) {
    // Newlines in the header become spaces so the name reads as one line.
    return QString::fromLatin1(header).replace('\n', ' ') + QStringLiteral(", unit %1").arg(k + 1);
}

// The header registers help under its raw text, newlines included, and is parented to the page,
// which owns it.
QLabel& column_header(QWidget& parent, const char* text) {
    auto& header = *new QLabel(QString::fromLatin1(text), &parent);
    add_field_help(header.text(), {&header});
    header.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return header;
}

} // namespace

// The caption is the crop's display name, built from the string_view's data and size since a
// string_view need not be null-terminated. factor_ is set in the initializer list, before
// build_controls reads it.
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
    // The layouts start without a parent and are taken over by the page's layout once added to it
    // at the end of this method.
    auto& top = *new QGridLayout;
    coverage_level_ = &with_item_id(*new QComboBox(this), crop_page_ids::coverage_level_combo);
    pp_level_ = &with_item_id(*new QComboBox(this), crop_page_ids::pp_level_combo);
    sections_ = &with_item_id(*new integer_edit(this), crop_page_ids::sections_edit);
    copy_ = &with_item_id(*new QPushButton("Copy", this), crop_page_ids::copy_button);
    rate_summary_ = &with_item_id(*new QLabel(this), crop_page_ids::rate_summary_line);
    averages_ = &with_item_id(*new QLabel(this), crop_page_ids::averages_line);
    fit_width_to_text(*coverage_level_, "0.000000");
    fit_width_to_text(*pp_level_, "0.000000");
    fit_width_to_text(*sections_, "99,999");
    sections_->setAlignment(Qt::AlignRight);
    sections_->set_limits(input_limits("The number of sections", input_kind::sections));
    sections_->setAccessibleName("Number of Sections Farmed");
    add_field_help(sections_->accessibleName(), {sections_});
    recompute_on_edit(*sections_);
    // Copy does not become the default button when it has focus, so Enter there does not copy.
    copy_->setAutoDefault(false);
    for (QLabel* line : {rate_summary_, averages_}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    add_field_help("Coverage Level", {coverage_level_});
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
    // The sections row, rate summary and averages stack in column 2, which takes the spare width.
    top.addLayout(&sections_row, 0, 2);
    top.addWidget(rate_summary_, 1, 2);
    top.addWidget(averages_, 2, 2);
    top.setColumnStretch(2, 1);
    top.setHorizontalSpacing(10);

    auto& table = *new QGridLayout;
    table.setHorizontalSpacing(6);
    table.setVerticalSpacing(4);
    // Columns run Unit No., Opt. Unit, the first five inputs, the five figures, the written
    // agreement, then the factor if any: without a factor that is columns 0..12 and column 13
    // stretches; with one the factor is 13 and 14 stretches.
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
    // Beside a factor the written agreement header drops its "65%" line.
    const char* agreement_header =
        factor_ != nullptr ? written_agreement_header_beside_factor : input_columns[written_agreement].header;
    table.addWidget(&column_header(*this, agreement_header), 0, column++);
    const int factor_column = column;
    if (factor_ != nullptr) {
        table.addWidget(&column_header(*this, factor_->header), 0, column++);
    }

    // Grid row 0 holds the headers, so unit row k sits at grid row k + 1 and takes the k-th id of
    // each id array.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        unit_row& row = rows_[k];
        const int grid_row = static_cast<int>(k) + 1;
        row.unit_number = &with_item_id(*new QLabel(this), crop_page_ids::unit_number_label[k]);
        row.unit_number->setAlignment(Qt::AlignCenter);
        table.addWidget(row.unit_number, grid_row, 0);
        row.optional_unit = &with_item_id(*new QCheckBox(this), crop_page_ids::optional_unit_box[k]);
        table.addWidget(row.optional_unit, grid_row, 1, Qt::AlignCenter);
        recompute_on_click(*row.optional_unit);
        for (std::size_t i = 0; i < input_columns.size(); ++i) {
            auto& edit = with_item_id(*new decimal_edit(this), input_columns[i].item_ids[k]);
            edit.setAlignment(Qt::AlignRight);
            fit_width_to_text(edit, input_columns[i].widest_text);
            edit.set_limits(input_columns[i].limits);
            edit.setAccessibleName(unit_field_name(input_columns[i].header, k));
            add_field_help(QString::fromLatin1(input_columns[i].header), {&edit});
            // The written agreement input is placed after the figures; the other inputs fill the
            // columns from first_input_column on.
            const int grid_column =
                i == written_agreement ? written_agreement_column : first_input_column + static_cast<int>(i);
            table.addWidget(&edit, grid_row, grid_column);
            recompute_on_edit(edit);
            // row.inputs keeps input_columns order, which write_unit and read_unit rely on to pair
            // each edit with its field.
            row.inputs[i] = &edit;
        }
        for (std::size_t i = 0; i < result_columns.size(); ++i) {
            auto& figure = with_item_id(*new decimal_label(this), result_columns[i].item_ids[k]);
            figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fit_width_to_text(figure, result_columns[i].widest_text);
            table.addWidget(&figure, grid_row, first_result_column + static_cast<int>(i));
            row.results[i] = &figure;
            add_field_help(QString::fromLatin1(result_columns[i].header), {&figure});
        }
        if (factor_ != nullptr) {
            row.factor = &with_item_id(*new decimal_edit(this), factor_->item_ids[k]);
            row.factor->setAlignment(Qt::AlignRight);
            fit_width_to_text(*row.factor, "0.0000");
            row.factor->set_limits(input_limits("The factor", input_kind::amount));
            row.factor->setAccessibleName(unit_field_name(factor_->header, k));
            add_field_help(QString::fromLatin1(factor_->header), {row.factor});
            table.addWidget(row.factor, grid_row, factor_column);
            recompute_on_edit(*row.factor);
        }
    }
    // The column after the last one used takes the spare width, keeping the table packed to the
    // left.
    table.setColumnStretch(column, 1);

    notice_ = new missing_data_notice(this);

    auto& page = *new QVBoxLayout(this);
    page.addLayout(&top);
    page.addWidget(notice_);
    page.addSpacing(10);
    page.addLayout(&table);
    // Hidden here; enable_inputs shows it only for a rated crop with no units.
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
    // Copy is shown only while rating details are shown, checked again on every load.
    copy_->setVisible(rating_details_shown());
    const policy_inputs& inputs = policy_.inputs;
    // The list holds only the levels the county offers, so a stored level outside it shows no
    // selection and survives store_inputs.
    fill_coverage_choices_county(*coverage_level_, inputs.coverage_level[crop_number_], *policy_.data,
                                 inputs.state_fips, inputs.county_fips, crop_number_);
    // The prevented-planting list is rebuilt on each load, then the stored choice is selected
    // through pp_entry_of.
    pp_level_->clear();
    for (const std::string_view label : pp_choice_labels)
        pp_level_->addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
    pp_level_->setCurrentIndex(pp_entry_of(inputs.pp_select[crop_number_]));
    sections_->write(inputs.sections[crop_number_], true);

    const unit_list& units = inputs.units(crop_number_);
    for (int k = 0; k < unit_rows; ++k) {
        // A row whose unit is absent keeps whatever it showed; enable_inputs disables it.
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
        // unit.*field reads the member the column's table entry points to, written with that
        // column's decimals.
        row.inputs[i]->write(unit.*input_columns[i].field, input_columns[i].decimals);
    }
    if (row.factor != nullptr) {
        row.factor->write(unit.*factor_->field, factor_decimals);
    }
}

void crop_unit_page::enable_inputs(int unit_count) {
    const policy_inputs& inputs = policy_.inputs;
    // Every input of the page is enabled only when crop_rated accepts the crop for the current
    // state and county.
    const bool crop_inputs_enabled = crop_rated(
        inputs, lookup_county_values(*policy_.data, inputs.state_fips, inputs.county_fips), crop_number_);
    coverage_level_->setEnabled(crop_inputs_enabled);
    pp_level_->setEnabled(crop_inputs_enabled);
    sections_->setEnabled(crop_inputs_enabled);
    no_units_hint_->setVisible(crop_inputs_enabled && unit_count == 0);
    for (int k = 0; k < unit_rows; ++k) {
        // A row without a unit has nothing to edit: what it took would be lost.
        const bool enabled = crop_inputs_enabled && unit_count > k;
        // With three units rows 0..2 are enabled and rows 3..6 are disabled.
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
    policy_inputs& inputs = policy_.inputs;
    // Leaves the stored percent when the combo has no selection.
    coverage_choice_percent(*coverage_level_, inputs.coverage_level[crop_number_]);
    const int pp_entry = pp_level_->currentIndex();
    // An odd stored choice shows no entry; it changes only when the user picks.
    if (pp_entry >= 0 && pp_entry != pp_entry_of(inputs.pp_select[crop_number_])) {
        // Stored 5 shows no entry and the combo reads -1, so 5 stays; picking entry 1 gives 1 !=
        // -1 and stores 1; an unchanged pick of 2 writes nothing.
        inputs.pp_select[crop_number_] = pp_entry;
    }
    inputs.sections[crop_number_] = sections_->read();
    unit_list& units = inputs.units(crop_number_);
    for (int k = 0; k < unit_rows; ++k) {
        // Only rows with a unit are read back; the others have no unit to hold their values.
        if (insurance_unit* unit = units.at(k)) {
            read_unit(rows_[static_cast<std::size_t>(k)], *unit);
        }
    }
}

void crop_unit_page::read_unit(unit_row& row, insurance_unit& unit) {
    unit.optional_unit = row.optional_unit->isChecked();
    for (std::size_t i = 0; i < input_columns.size(); ++i) {
        // Each edit's value goes to the field named by its column's member pointer, mirroring
        // write_unit.
        unit.*input_columns[i].field = row.inputs[i]->read();
    }
    if (row.factor != nullptr) {
        unit.*factor_->field = row.factor->read();
    }
}

void crop_unit_page::show_results() {
    // Rates the crop from the stored inputs and derived record; page.rated tells whether the page
    // was rated or refused.
    const checked_crop_page page =
        rate_checked_crop_page(policy_.inputs, policy_.derived, crop_number_, *policy_.data, *policy_.alerts);
    // The document keeps the record of the page as rated; a refused page leaves it.
    if (page.rated)
        policy_.derived = page.results.derived;
    const crop_page_results& results = page.results;
    // Each row's five figures are optionals; an empty one clears its label instead of leaving an
    // old figure.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        unit_row& row = rows_[k];
        const std::array<std::optional<double>, 5> figures = crop_page_row_figures(results, k);
        for (std::size_t i = 0; i < result_columns.size(); ++i) {
            if (figures[i]) {
                row.results[i]->write(*figures[i], result_columns[i].decimals);
            } else {
                row.results[i]->clear();
            }
        }
        // Every row is numbered 1..7, whether or not it has a unit.
        row.unit_number->setText(QString::number(static_cast<int>(k) + 1));
    }
    // With problems the status says why; otherwise it takes the summary line if there is one, and
    // with neither it keeps the text of the previous call.
    if (!page.problems.empty()) {
        // The empty figures say why in the line the rates are shown in.
        status_text_ = problems_text(page.problems);
    } else if (results.rate_summary_line) {
        status_text_ = QString::fromStdString(*results.rate_summary_line);
    }
    // The coverage list shows no level the county does not offer, so the line
    // says which level the units are rated at.
    std::string unoffered = unoffered_coverage_text(*policy_.data, policy_.inputs, crop_number_);
    // Only a non-empty note is completed; with a stored 70 it ends ": the units are rated at 70%
    // until a level is chosen."
    if (!unoffered.empty()) {
        unoffered[0] = 'T';
        unoffered += std::string(": the units are rated at ") +
                     std::to_string(policy_.inputs.coverage_level[crop_number_]) +
                     "% until a level is chosen.";
    }
    // The lines are the status, the unoffered-level note and each APH yield warning, empty ones
    // skipped, joined one per line.
    QStringList lines;
    for (const QString& line : {status_text_, QString::fromStdString(unoffered)})
        if (!line.isEmpty())
            lines << line;
    for (const std::string& warning : aph_yield_warnings(policy_.inputs, crop_number_))
        lines << QString::fromStdString(warning);
    rate_summary_->setText(lines.join(QLatin1Char('\n')));
    averages_->setText(QString::fromStdString(results.averages_line));
    // The notice gets the availability and missing data of the same rating the figures came from.
    notice_->show_missing(*policy_.data, results.availability, results.missing_data);
}

void crop_unit_page::on_copy() {
    // The alert batch lives only while the copy listing is checked, so it has ended before the
    // clipboard is written.
    checked_listing listing;
    {
        const alert_batch batch(policy_);
        listing =
            checked_crop_copy(policy_.inputs, &policy_.derived, crop_number_, *policy_.data, *policy_.alerts);
    }
    copy_listing_to_clipboard(this, listing);
}
