#include "ui/view/main_form_controls.h"

#include "county/crops.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/help/field_help.h"
#include "ui/view/bought_premium_panel.h"
#include "ui/view/form_101_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString crop_name(int crop_number) {
    const auto name = crop_display_name(crop_number);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

template <typename Widget> Widget* with_id(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

QComboBox* make_drop_down_list(int id, int widest_name_length) {
    auto* combo = with_id(new QComboBox, id);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    combo->setMaxVisibleItems(20);
    combo->setMinimumContentsLength(widest_name_length);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

// Wide enough for the longest crop heading and a price in the thousands; the
// edits scroll horizontally for anything longer.
int crop_column_width(const QWidget& form) {
    const QFontMetrics metrics = form.fontMetrics();
    int width = metrics.horizontalAdvance(QStringLiteral("00,000.00"));
    for (const int c : all_crops())
        width = std::max(width, metrics.horizontalAdvance(crop_name(c)));
    return width + 12;
}

template <typename Edit> Edit* make_edit(int id, int width) {
    auto* edit = with_id(new Edit, id);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(width);
    return edit;
}

QLayout* build_location_row(main_form_controls& controls) {
    auto* rows = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    controls.county_notice = new missing_data_notice;
    controls.county_notice->setObjectName("county_notice");
    rows->addWidget(controls.county_notice);
    controls.state = make_drop_down_list(form_101::state_combo, 12);   // "North Dakota"
    controls.county = make_drop_down_list(form_101::county_combo, 17); // longest county name
    row->addWidget(new QLabel(QStringLiteral("State")));
    row->addWidget(controls.state);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("County")));
    row->addWidget(controls.county);
    row->addStretch(1);
    return rows;
}

QLayout* build_crop_rows(main_form_controls& controls) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(24);
    for (const int c : all_crops()) {
        auto& crop = controls.crops[c];
        crop.crop_box = with_id(new QCheckBox(crop_name(c)), form_101::crop_box[c]);
        crop.harvest_guarantee_box =
            with_id(new QCheckBox(QStringLiteral("Harvest Guarantee Option for ") + crop_name(c)),
                    form_101::harvest_guarantee_box[c]);
        grid->addWidget(crop.crop_box, c - 1, 0);
        grid->addWidget(crop.harvest_guarantee_box, c - 1, 1);
    }
    grid->setColumnStretch(2, 1);
    return grid;
}

// The price grid: a frame column on each side and a title row on top belong
// to the "PRICES" group box, which spans the headings and the first two rows of
// edits; the last three rows lie below the box in the same columns, so every
// crop's five edits line up.
QLayout* build_price_grid(QWidget& form, main_form_controls& controls) {
    enum row : int { title, headings, price, volatility, box_bottom, units, pp_plus5, pp_plus10 };
    constexpr int label_column = 1;
    constexpr int first_crop_column = 2;
    constexpr int right_frame_column = first_crop_column + crop_count;
    constexpr int frame_margin = 10;

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // Created first so the edits stack above its frame.
    auto* group = new QGroupBox(QStringLiteral("PRICES"), &form);
    grid->addWidget(group, row::title, 0, row::box_bottom - row::title + 1, right_frame_column + 1);
    grid->setColumnMinimumWidth(0, frame_margin);
    grid->setColumnMinimumWidth(right_frame_column, frame_margin);
    grid->setColumnStretch(right_frame_column + 1, 1);
    grid->setRowMinimumHeight(row::title, form.fontMetrics().height());
    grid->setRowMinimumHeight(row::box_bottom, frame_margin / 2);

    const std::array<std::pair<int, const char*>, 5> labels{{{row::price, "Zavo Price, per bushel"},
                                                             {row::volatility, "Price Volatility"},
                                                             {row::units, "Number of Units"},
                                                             {row::pp_plus5, "PP Factor +5%"},
                                                             {row::pp_plus10, "PP Factor +10%"}}};
    for (const auto& [r, text] : labels) {
        auto* label = new QLabel(QString::fromUtf8(text));
        add_field_help(label->text(), {label});
        grid->addWidget(label, r, label_column);
    }

    const int width = crop_column_width(form);
    for (const int c : all_crops()) {
        auto& crop = controls.crops[c];
        const int column = first_crop_column + c - 1;
        auto* heading = new QLabel(crop_name(c));
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(heading, row::headings, column);
        crop.price = make_edit<decimal_edit>(form_101::price_edit[c], width);
        crop.volatility = make_edit<decimal_edit>(form_101::volatility_edit[c], width);
        crop.units = make_edit<integer_edit>(form_101::units_edit[c], width);
        crop.pp_plus5 = make_edit<decimal_edit>(form_101::pp_plus5_edit[c], width);
        crop.pp_plus10 = make_edit<decimal_edit>(form_101::pp_plus10_edit[c], width);
        crop.price->set_limits(input_limits("The price", input_kind::amount));
        crop.volatility->set_limits(input_limits("The price volatility", input_kind::amount));
        crop.units->set_limits(input_limits("The number of units", input_kind::count));
        crop.pp_plus5->set_limits(input_limits("The PP factor", input_kind::amount));
        crop.pp_plus10->set_limits(input_limits("The PP factor", input_kind::amount));
        add_field_help("Zavo Price, per bushel", {crop.price});
        add_field_help("Price Volatility", {crop.volatility});
        add_field_help("Number of Units", {crop.units});
        add_field_help("PP Factor +5%", {crop.pp_plus5});
        add_field_help("PP Factor +10%", {crop.pp_plus10});
        grid->addWidget(crop.price, row::price, column);
        grid->addWidget(crop.volatility, row::volatility, column);
        grid->addWidget(crop.units, row::units, column);
        grid->addWidget(crop.pp_plus5, row::pp_plus5, column);
        grid->addWidget(crop.pp_plus10, row::pp_plus10, column);
    }
    return grid;
}

} // namespace

main_form_controls build_main_form(QWidget& form) {
    main_form_controls controls;
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    // The group box must exist before the edits so it is drawn beneath them.
    auto* price_grid = build_price_grid(form, controls);
    layout->addLayout(build_location_row(controls));
    layout->addLayout(build_crop_rows(controls));
    layout->addLayout(price_grid);
    controls.bought_premiums = new bought_premium_panel;
    layout->addWidget(controls.bought_premiums);
    layout->addStretch(1);
    return controls;
}
