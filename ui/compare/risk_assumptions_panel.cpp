#include "ui/compare/risk_assumptions_panel.h"

#include "county/crops.h"
#include "ui/compare/yield_history_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <cmath>

namespace {

// The shown range of a number, before its scale: variabilities up to 200%.
std::pair<double, double> shown_range(risk_value_kind kind) {
    switch (kind) {
    case risk_value_kind::variability:
        return {0.0, 2.0};
    case risk_value_kind::skewness:
        return {-max_yield_skewness, max_yield_skewness};
    case risk_value_kind::factor:
        return {min_expected_yield_factor, max_expected_yield_factor};
    default:
        return {-1.0, 1.0};
    }
}

double single_step(risk_value_kind kind, double scale) {
    switch (kind) {
    case risk_value_kind::variability:
        return 0.01 * scale;
    case risk_value_kind::skewness:
        return 0.1;
    case risk_value_kind::factor:
        return 0.01;
    default:
        return 0.05;
    }
}

QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const risk_key& key_of(risk_value_kind kind) {
    for (const risk_key& key : risk_keys())
        if (key.kind == kind)
            return key;
    return risk_keys().front();
}

} // namespace

risk_assumptions_panel::risk_assumptions_panel(QWidget* parent)
    : QGroupBox("What the payment figures assume (model estimates, not promises)", parent),
      crop_grid_(new QGridLayout) {
    setObjectName("risk_assumptions");
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(crop_grid_);

    auto* farm = new QFormLayout;
    for (const risk_key& key : risk_keys())
        if (key.number) {
            farm_numbers_.push_back({&key, 0, new_spin(key, words(key.object_name))});
            farm->addRow(words(key.label), farm_numbers_.back().spin);
        }
    layout->addLayout(farm);

    auto* run = new QFormLayout;
    const risk_key& draws = key_of(risk_value_kind::draws);
    draws_ = new QSpinBox;
    draws_->setObjectName(words(draws.object_name));
    draws_->setLocale(QLocale::c());
    draws_->setRange(min_draws, max_draws);
    draws_->setSingleStep(1000);
    draws_->setKeyboardTracking(false); // a run per finished number, not per keystroke
    draws_->setToolTip(words(draws.tip));
    const risk_key& seed = key_of(risk_value_kind::seed);
    seed_ = new QLineEdit;
    seed_->setObjectName(words(seed.object_name));
    seed_->setToolTip(words(seed.tip));
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), seed_));
    budget_ = new QDoubleSpinBox;
    budget_->setObjectName("budget");
    budget_->setLocale(QLocale::c());
    budget_->setRange(0.0, 10000.0);
    budget_->setDecimals(2);
    budget_->setSingleStep(1.0);
    budget_->setKeyboardTracking(false);
    budget_->setSpecialValueText("none");
    connect(budget_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    objective_ = new QComboBox;
    objective_->setObjectName("objective");
    for (const budget_objective o :
         {budget_objective::floor, budget_objective::guarantee, budget_objective::net_cost})
        objective_->addItem(QString::fromUtf8(budget_objective_title(o).data()), static_cast<int>(o));
    run->addRow(words(draws.label), draws_);
    run->addRow(words(seed.label), seed_);
    run->addRow("Budget, producer premium $/acre", budget_);
    run->addRow("Best within budget by", objective_);
    layout->addLayout(run);

    connect(draws_, &QSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    connect(seed_, &QLineEdit::editingFinished, this, [this] {
        if (!filling_)
            emit changed();
    });
    connect(objective_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
}

QDoubleSpinBox* risk_assumptions_panel::new_spin(const risk_key& key, const QString& name) {
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setLocale(QLocale::c());
    const auto [low, high] = shown_range(key.kind);
    spin->setRange(low * key.shown_scale, high * key.shown_scale);
    spin->setDecimals(key.shown_decimals);
    spin->setSingleStep(single_step(key.kind, key.shown_scale));
    spin->setKeyboardTracking(false);
    spin->setToolTip(words(key.tip));
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    return spin;
}

void risk_assumptions_panel::rebuild_crop_rows(const std::vector<std::pair<int, int>>& crops) {
    if (crops == crops_ && !crop_numbers_.empty())
        return;
    while (QLayoutItem* item = crop_grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    crop_numbers_.clear();
    crops_ = crops;
    crop_grid_->addWidget(new QLabel("Crop"), 0, 0);
    int column = 1;
    for (const risk_key& key : risk_keys())
        if (key.per_crop_number)
            crop_grid_->addWidget(new QLabel(words(key.label)), 0, column++);
    const risk_key* history_key = nullptr;
    for (const risk_key& key : risk_keys())
        if (key.per_crop_history)
            history_key = &key;
    crop_grid_->addWidget(new QLabel(words(history_key->label)), 0, column);
    history_buttons_.clear();
    int row = 1;
    for (const auto& [crop, units] : crops) {
        const QString name = QString::fromUtf8(crop_compact_name(crop).data());
        crop_grid_->addWidget(new QLabel(QString::fromUtf8(crop_display_name(crop).data())), row, 0);
        column = 1;
        for (const risk_key& key : risk_keys())
            if (key.per_crop_number) {
                crop_numbers_.push_back({&key, crop, new_spin(key, words(key.object_name) + "_" + name)});
                crop_grid_->addWidget(crop_numbers_.back().spin, row, column++);
            }
        auto* history = new QPushButton;
        history->setObjectName(words(history_key->object_name) + "_" + name);
        history->setToolTip(words(history_key->tip));
        connect(history, &QPushButton::clicked, this, [this, crop, units] { edit_history(crop, units); });
        crop_grid_->addWidget(history, row, column);
        history_buttons_.push_back({crop, history});
        ++row;
    }
}

void risk_assumptions_panel::show_assumptions(const risk_assumptions& assumptions,
                                              const std::vector<std::pair<int, int>>& crops) {
    filling_ = true;
    shown_ = assumptions;
    rebuild_crop_rows(crops);
    for (const std::vector<number_control>* controls : {&crop_numbers_, &farm_numbers_})
        for (const number_control& control : *controls)
            control.spin->setValue(risk_number(assumptions, *control.key, control.crop_number) *
                                   control.key->shown_scale);
    for (const auto& [crop, button] : history_buttons_) {
        const std::size_t years = assumptions.yield_histories[crop].size();
        int unit_histories = 0;
        for (const yield_history& unit : assumptions.unit_yield_histories[crop])
            unit_histories += unit.empty() ? 0 : 1;
        QString text = years == 0 ? QString("None") : QString("%1 years").arg(years);
        if (unit_histories > 0)
            text += QString(", %1 unit%2").arg(unit_histories).arg(unit_histories == 1 ? "" : "s");
        button->setText(text + "…");
    }
    draws_->setValue(assumptions.draws);
    seed_->setText(QString::number(assumptions.seed));
    filling_ = false;
}

void risk_assumptions_panel::edit_history(int crop, int units) {
    std::vector<yield_history> histories{shown_.yield_histories[crop]};
    for (int unit = 0; unit < units && unit < max_units_per_crop; ++unit)
        histories.push_back(shown_.unit_yield_histories[crop][static_cast<std::size_t>(unit)]);
    auto* dialog =
        new yield_history_dialog(QString::fromUtf8(crop_display_name(crop).data()), histories, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, crop] {
        // The other values as they stand in the panel, with the new history.
        risk_assumptions edited = assumptions();
        const std::vector<yield_history>& histories = dialog->histories();
        edited.yield_histories[crop] = histories.front();
        for (std::size_t unit = 1; unit < histories.size(); ++unit)
            edited.unit_yield_histories[crop][unit - 1] = histories[unit];
        show_assumptions(edited, crops_);
        emit changed();
    });
    dialog->open();
}

risk_assumptions risk_assumptions_panel::assumptions() const {
    risk_assumptions a = shown_;
    // A value the spin box rounded for display keeps the stored one.
    for (const std::vector<number_control>* controls : {&crop_numbers_, &farm_numbers_})
        for (const number_control& control : *controls) {
            const risk_key& key = *control.key;
            const double stored = risk_number(shown_, key, control.crop_number);
            const double shown = control.spin->value();
            const double step = std::pow(10.0, -key.shown_decimals);
            set_risk_number(
                a, key, control.crop_number,
                std::fabs(shown - stored * key.shown_scale) < step / 2.0 ? stored : shown / key.shown_scale);
        }
    a.draws = draws_->value();
    bool ok = false;
    const qulonglong seed = seed_->text().toULongLong(&ok);
    if (ok)
        a.seed = seed;
    return a;
}

std::optional<double> risk_assumptions_panel::budget() const {
    if (budget_->value() == budget_->minimum())
        return std::nullopt;
    return budget_->value();
}

budget_objective risk_assumptions_panel::objective() const {
    return static_cast<budget_objective>(objective_->currentData().toInt());
}
