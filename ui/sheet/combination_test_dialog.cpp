#include "ui/sheet/combination_test_dialog.h"

#include "county/county_lookup.h"
#include "county/state_table.h"
#include "model/farm_policy.h"
#include "rating/whole_farm_labels.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/child_signals.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/field_width.h"
#include "ui/sheet/item_id.h"
#include "ui/sheet/test_dialog_ids.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

int county_rows(const farm_policy& policy, int state_fips) {
    return county_row_count(*policy.data, state_fips);
}

} // namespace

combination_test_dialog::combination_test_dialog(QWidget* parent, farm_policy& policy, int& county_fips,
                                                 int& first_pattern, int& last_pattern, bool harvest_flag)
    : QDialog(parent), policy_(policy), county_fips_(county_fips), first_pattern_(first_pattern),
      last_pattern_(last_pattern), harvest_flag_(harvest_flag), opened_state_fips_(policy.inputs.state_fips),
      opened_county_fips_(county_fips) {
    setWindowTitle("Test");
    build_controls();
    load_inputs();
}

combination_test_dialog::~combination_test_dialog() {
    disconnect_child_signals(*this);
}

void combination_test_dialog::build_controls() {
    state_ = &with_item_id(*new QComboBox(this), test_dialog_ids::state_combo);
    county_ = &with_item_id(*new QComboBox(this), test_dialog_ids::county_combo);
    first_pattern_edit_ = &with_item_id(*new long_edit(this), test_dialog_ids::first_pattern_edit);
    last_pattern_edit_ = &with_item_id(*new long_edit(this), test_dialog_ids::last_pattern_edit);
    first_pattern_label_ = &with_item_id(*new QLabel(this), test_dialog_ids::first_pattern_label);
    last_pattern_label_ = &with_item_id(*new QLabel(this), test_dialog_ids::last_pattern_label);
    fit_width_to_text(*state_, "North Dakota_____");
    fit_width_to_text(*county_, "Yellow Medicine______");
    for (long_edit* edit : {first_pattern_edit_, last_pattern_edit_}) {
        fit_width_to_text(*edit, "9,999,999");
        edit->setAlignment(Qt::AlignRight);
        // Six crops give the patterns 1 to 63; the table's loop takes no other.
        edit->set_limits({"The pattern", 1.0, 63.0, std::nullopt});
    }
    for (QLabel* label : {first_pattern_label_, last_pattern_label_}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Fixed pitch so the six pattern letters line up.
        QFont fixed("Monospace");
        fixed.setStyleHint(QFont::TypeWriter);
        label->setFont(fixed);
    }

    auto& place = *new QGridLayout;
    place.addWidget(new QLabel("State", this), 0, 0);
    place.addWidget(state_, 0, 1);
    place.addWidget(new QLabel("County", this), 1, 0);
    place.addWidget(county_, 1, 1);

    auto& patterns = *new QGridLayout;
    patterns.addWidget(first_pattern_edit_, 0, 0, Qt::AlignHCenter);
    patterns.addWidget(last_pattern_edit_, 0, 1, Qt::AlignHCenter);
    patterns.addWidget(first_pattern_label_, 1, 0);
    patterns.addWidget(last_pattern_label_, 1, 1);
    patterns.setHorizontalSpacing(30);

    auto& ok = with_item_id(*new QPushButton("OK", this), dialog_button_ids::ok_button);
    auto& cancel = with_item_id(*new QPushButton("Cancel", this), dialog_button_ids::cancel_button);
    ok.setDefault(true);
    auto& buttons = *new QHBoxLayout;
    buttons.addStretch(1);
    buttons.addWidget(&ok);
    buttons.addWidget(&cancel);

    auto& dialog = *new QVBoxLayout(this);
    dialog.addLayout(&place);
    dialog.addSpacing(16);
    dialog.addLayout(&patterns);
    dialog.addSpacing(12);
    dialog.addLayout(&buttons);
    dialog.setSizeConstraint(QLayout::SetFixedSize);

    connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(state_, &QComboBox::activated, this, &combination_test_dialog::on_state_picked);
    connect(first_pattern_edit_, &QLineEdit::editingFinished, this,
            [this] { show_pattern_label(*first_pattern_edit_, *first_pattern_label_); });
    connect(last_pattern_edit_, &QLineEdit::editingFinished, this,
            [this] { show_pattern_label(*last_pattern_edit_, *last_pattern_label_); });
}

void combination_test_dialog::load_inputs() {
    for (const rated_state& state : rated_states()) {
        state_->addItem(latin1(state.name), state.state_fips);
    }
    show_state();
    first_pattern_edit_->write(first_pattern_);
    last_pattern_edit_->write(last_pattern_);
    show_pattern_label(*first_pattern_edit_, *first_pattern_label_);
    show_pattern_label(*last_pattern_edit_, *last_pattern_label_);
}

void combination_test_dialog::show_state() {
    const int state_fips = policy_.inputs.state_fips;
    state_->setCurrentIndex(state_slot(state_fips));
    county_->clear();
    int selected = -1;
    for (int row = 0; row < county_rows(policy_, state_fips); ++row) {
        const int county = county_fips_at(*policy_.data, state_fips, row);
        county_->addItem(QString::fromStdString(county_name(*policy_.data, state_fips, county)));
        if (county == county_fips_) {
            selected = row;
        }
    }
    county_->setCurrentIndex(selected);
}

void combination_test_dialog::on_state_picked(int entry) {
    policy_.inputs.state_fips = state_->itemData(entry).toInt();
    show_state();
}

void combination_test_dialog::show_pattern_label(long_edit& pattern, QLabel& label) {
    label.setText(QString::fromStdString(pattern_label(static_cast<int>(pattern.read()), harvest_flag_)));
}

void combination_test_dialog::accept() {
    first_pattern_ = static_cast<int>(first_pattern_edit_->read());
    last_pattern_ = static_cast<int>(last_pattern_edit_->read());
    // Without a selection (after a change of state) the state's first county
    // stands in, so the stored code always belongs to the state's table.
    const int state_fips = policy_.inputs.state_fips;
    const int row = county_->currentIndex() >= 0 ? county_->currentIndex() : 0;
    if (row < county_rows(policy_, state_fips)) {
        county_fips_ = county_fips_at(*policy_.data, state_fips, row);
    } else {
        // A state the data set has no county for: keep the place the dialog opened with.
        policy_.inputs.state_fips = opened_state_fips_;
        county_fips_ = opened_county_fips_;
    }
    QDialog::accept();
}

void combination_test_dialog::reject() {
    policy_.inputs.state_fips = opened_state_fips_;
    county_fips_ = opened_county_fips_;
    QDialog::reject();
}
