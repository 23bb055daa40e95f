#include "ui/view/view_zavo_calc_2002.h"

#include "ui/view/bought_premium_panel.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "rating/rating_availability.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/view/coverage_level_offer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

crop_controls& controls_of(main_form_controls& controls, int crop_number) {
    return controls.crops[crop_number];
}

int county_rows(const reference_data& data, int state_fips) {
    return county_row_count(data, state_fips);
}

crop_questions ask_crop_questions_of(const farm_policy& policy) {
    const policy_inputs& inputs = policy.inputs;
    return ask_crop_questions(inputs,
                              lookup_county_values(*policy.data, inputs.state_fips, inputs.county_fips));
}

} // namespace

view_zavo_calc_2002::view_zavo_calc_2002(doc_zavo_calc& document, QWidget* parent)
    : QScrollArea(parent), document_(document) {
    auto* form = new QWidget;
    controls_ = build_main_form(*form);
    setWidget(form);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);

    for (const int c : all_crops())
        connect(controls_of(controls_, c).crop_box, &QCheckBox::clicked, this,
                &view_zavo_calc_2002::on_crop_box_clicked);
    connect(controls_.state, &QComboBox::activated, this, &view_zavo_calc_2002::on_state_chosen);
    connect(controls_.county, &QComboBox::activated, this, &view_zavo_calc_2002::on_county_chosen);

    // Every user change lets the document tell whether it differs from its file, and windows that follow the
    // document (the coverage comparison) hear of it.
    const auto on_user_change = [this] {
        if (policy_ != nullptr)
            document_.check_modified();
        document_.notify_inputs_changed();
    };
    for (const int c : all_crops()) {
        const crop_controls& crop = controls_of(controls_, c);
        for (QLineEdit* edit : std::initializer_list<QLineEdit*>{crop.price, crop.volatility, crop.units,
                                                                 crop.pp_plus5, crop.pp_plus10})
            connect(edit, &QLineEdit::editingFinished, this, on_user_change);
        for (QCheckBox* box : {crop.crop_box, crop.harvest_guarantee_box})
            connect(box, &QCheckBox::clicked, this, on_user_change);
    }
    for (QComboBox* combo : {controls_.state, controls_.county})
        connect(combo, &QComboBox::activated, this, on_user_change);
    connect(&document_, &doc_zavo_calc::inputs_changed, this, &view_zavo_calc_2002::refresh_bought_premiums);
}

void view_zavo_calc_2002::refresh_bought_premiums() {
    if (policy_ == nullptr)
        return;
    farm_policy current = policy();
    save_form_into(current);
    controls_.bought_premiums->show_policy(current);
}

void view_zavo_calc_2002::on_initial_update() {
    policy_ = &document_.policy;
    fill_from_policy();
    refresh_bought_premiums();
}

void view_zavo_calc_2002::on_update() {
    refresh_location_lists();
    refresh_county_notice(); // the rating data may have changed
}

void view_zavo_calc_2002::fill_from_policy() {
    {
        const QSignalBlocker blocker(controls_.state);
        controls_.state->clear();
        for (const auto& state : rated_states())
            controls_.state->addItem(
                QString::fromUtf8(state.name.data(), static_cast<qsizetype>(state.name.size())),
                state.state_fips);
    }
    for (const int c : all_crops()) {
        auto& crop = controls_of(controls_, c);
        if (policy().inputs.crop_selected[c])
            crop.crop_box->setChecked(true);
        if (policy().inputs.harvest_guarantee[c])
            crop.harvest_guarantee_box->setChecked(true);
    }
    refresh_crop_boxes();
    refresh_crop_rows();
    refresh_location_lists();
    for (const int c : all_crops()) {
        auto& crop = controls_of(controls_, c);
        crop.price->write(policy().inputs.price[c], 2);
        crop.volatility->write(policy().inputs.price_volatility[c], 2);
        crop.units->write(policy().inputs.units(c).count(), true);
        crop.pp_plus5->write(policy().inputs.pp_factor_plus5[c], 2);
        crop.pp_plus10->write(policy().inputs.pp_factor_plus10[c], 2);
    }
}

void view_zavo_calc_2002::save_to_policy() {
    save_form_into(policy());
    for (const int c : all_crops()) {
        // The policy caps a crop's units; the form shows what was kept.
        auto& units = *controls_of(controls_, c).units;
        if (policy().inputs.units(c).count() != units.read())
            units.write(policy().inputs.units(c).count(), units.group_digits);
    }
}

void view_zavo_calc_2002::save_form_into(farm_policy& target) const {
    for (const int c : all_crops()) {
        const crop_controls& crop = controls_.crops[c];
        target.inputs.crop_selected[c] = crop.crop_box->isChecked();
        target.inputs.price[c] = crop.price->read();
        target.inputs.price_volatility[c] = crop.volatility->read();
        // An unchanged count leaves the units as they are.
        const int typed = crop.units->read();
        if (typed != target.inputs.units(c).count())
            target.set_unit_count(c, typed);
        target.inputs.harvest_guarantee[c] = crop.harvest_guarantee_box->isChecked();
        target.inputs.pp_factor_plus5[c] = crop.pp_plus5->read();
        target.inputs.pp_factor_plus10[c] = crop.pp_plus10->read();
    }
}

void view_zavo_calc_2002::refresh_crop_boxes() {
    const crop_questions crops = ask_crop_questions_of(policy());
    for (const int c : all_crops())
        controls_of(controls_, c).crop_box->setEnabled(crops.offered[c]);
}

void view_zavo_calc_2002::refresh_crop_rows() {
    const crop_questions crops = ask_crop_questions_of(policy());
    refresh_county_notice();
    for (const int c : all_crops()) {
        auto& crop = controls_of(controls_, c);
        const bool rated = crops.rated[c];
        for (QWidget* control :
             std::initializer_list<QWidget*>{crop.harvest_guarantee_box, crop.price, crop.volatility,
                                             crop.units, crop.pp_plus5, crop.pp_plus10})
            control->setEnabled(rated);
    }
}

void view_zavo_calc_2002::refresh_county_notice() {
    // Greyed crops say nothing by themselves: one line says what the data lacks.
    const rating_availability availability =
        rating_availability_of(*policy().data, policy().inputs.state_fips, policy().inputs.county_fips);
    controls_.county_notice->show_missing(*policy().data, availability, missing_for_crop_page(availability));
}

void view_zavo_calc_2002::read_location() {
    const int state_position = controls_.state->currentIndex();
    if (state_position >= 0 && state_position < rated_state_count)
        policy().inputs.state_fips = rated_states()[static_cast<std::size_t>(state_position)].state_fips;

    // The county list may still be the previous state's: the county at the same
    // position in the new state is taken. Where the new state has no county
    // there, or none was selected, its first county is taken, so the form
    // always ends with a valid county selected.
    int county_position = controls_.county->currentIndex();
    if (county_position < 0 || county_position >= county_rows(*policy().data, policy().inputs.state_fips))
        county_position = 0;
    policy().inputs.county_fips = county_fips_at(*policy().data, policy().inputs.state_fips, county_position);
}

void view_zavo_calc_2002::refresh_location_lists() {
    const QSignalBlocker state_blocker(controls_.state);
    const QSignalBlocker county_blocker(controls_.county);
    const int state_fips = policy().inputs.state_fips;
    controls_.state->setCurrentIndex(controls_.state->findData(state_fips));

    controls_.county->clear();
    int selected = -1;
    const int rows = controls_.state->currentIndex() >= 0 ? county_rows(*policy().data, state_fips) : 0;
    for (int row = 0; row < rows; ++row) {
        const int code = county_fips_at(*policy().data, state_fips, row);
        controls_.county->addItem(QString::fromStdString(county_name(*policy().data, state_fips, code)));
        if (code == policy().inputs.county_fips && selected < 0)
            selected = row;
    }
    controls_.county->setCurrentIndex(selected);
}

void view_zavo_calc_2002::on_crop_box_clicked() {
    save_to_policy();
    refresh_crop_rows();
}

void view_zavo_calc_2002::on_state_chosen() {
    read_location();
    refresh_location_lists();
    refresh_crop_boxes();
    refresh_crop_rows();
    policy().refresh_county_values();
    offer_nearest_coverage_levels(window(), policy());
}

void view_zavo_calc_2002::on_county_chosen() {
    read_location();
    refresh_crop_boxes();
    refresh_crop_rows();
    policy().refresh_county_values();
    offer_nearest_coverage_levels(window(), policy());
}
