#include "ui/compare/risk_assumptions_panel.h"

#include "county/crops.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <cmath>

risk_assumptions_panel::risk_assumptions_panel(QWidget* parent)
    : QGroupBox("What the payment figures assume (model estimates, not promises)", parent),
      crop_grid_(new QGridLayout) {
    setObjectName("risk_assumptions");
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(crop_grid_);

    auto* farm = new QFormLayout;
    unit_correlation_ = new_spin(-1.0, 1.0, 2, 0.05, "unit_yield_correlation");
    crop_price_correlation_ = new_spin(-1.0, 1.0, 2, 0.05, "crop_price_correlation");
    crop_yield_correlation_ = new_spin(-1.0, 1.0, 2, 0.05, "crop_yield_correlation");
    farm->addRow("Unit yield correlation", unit_correlation_);
    farm->addRow("Crop price correlation", crop_price_correlation_);
    farm->addRow("Crop yield correlation", crop_yield_correlation_);
    layout->addLayout(farm);

    auto* run = new QFormLayout;
    draws_ = new QSpinBox;
    draws_->setObjectName("draws");
    draws_->setLocale(QLocale::c());
    draws_->setRange(min_draws, max_draws);
    draws_->setSingleStep(1000);
    draws_->setKeyboardTracking(false); // a run per finished number, not per keystroke
    seed_ = new QLineEdit;
    seed_->setObjectName("seed");
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), seed_));
    budget_ = new_spin(0.0, 10000.0, 2, 1.0, "budget");
    budget_->setSpecialValueText("none");
    objective_ = new QComboBox;
    objective_->setObjectName("objective");
    for (const budget_objective o :
         {budget_objective::floor, budget_objective::guarantee, budget_objective::net_cost})
        objective_->addItem(QString::fromUtf8(budget_objective_title(o).data()), static_cast<int>(o));
    run->addRow("Simulated seasons", draws_);
    run->addRow("Seed", seed_);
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

QDoubleSpinBox* risk_assumptions_panel::new_spin(double low, double high, int decimals, double step,
                                                 const QString& name) {
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setLocale(QLocale::c());
    spin->setRange(low, high);
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    spin->setKeyboardTracking(false);
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    return spin;
}

void risk_assumptions_panel::rebuild_crop_rows(const std::vector<int>& crops) {
    if (crops == crops_ && !variability_.empty())
        return;
    while (QLayoutItem* item = crop_grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    variability_.clear();
    price_yield_.clear();
    crops_ = crops;
    crop_grid_->addWidget(new QLabel("Crop"), 0, 0);
    crop_grid_->addWidget(new QLabel("Yield variability %"), 0, 1);
    crop_grid_->addWidget(new QLabel("Price-yield correlation"), 0, 2);
    int row = 1;
    for (const int crop : crops) {
        const QString name = QString::fromUtf8(crop_compact_name(crop).data());
        crop_grid_->addWidget(new QLabel(QString::fromUtf8(crop_display_name(crop).data())), row, 0);
        variability_.push_back(new_spin(0.0, 200.0, 1, 1.0, "yield_variability_" + name));
        price_yield_.push_back(new_spin(-1.0, 1.0, 2, 0.05, "price_yield_correlation_" + name));
        crop_grid_->addWidget(variability_.back(), row, 1);
        crop_grid_->addWidget(price_yield_.back(), row, 2);
        ++row;
    }
}

void risk_assumptions_panel::show_assumptions(const risk_assumptions& assumptions,
                                              const std::vector<int>& crops) {
    filling_ = true;
    shown_ = assumptions;
    rebuild_crop_rows(crops);
    for (std::size_t k = 0; k < crops_.size(); ++k) {
        variability_[k]->setValue(assumptions.yield_variability[crops_[k]] * 100.0);
        price_yield_[k]->setValue(assumptions.price_yield_correlation[crops_[k]]);
    }
    unit_correlation_->setValue(assumptions.unit_yield_correlation);
    crop_price_correlation_->setValue(assumptions.crop_price_correlation);
    crop_yield_correlation_->setValue(assumptions.crop_yield_correlation);
    draws_->setValue(assumptions.draws);
    seed_->setText(QString::number(assumptions.seed));
    filling_ = false;
}

risk_assumptions risk_assumptions_panel::assumptions() const {
    risk_assumptions a = shown_;
    // A value the spin box rounded for display keeps the stored one.
    const auto read = [](double shown, double stored, double scale, int decimals) {
        const double step = std::pow(10.0, -decimals);
        return std::fabs(shown - stored * scale) < step / 2.0 ? stored : shown / scale;
    };
    for (std::size_t k = 0; k < crops_.size(); ++k) {
        const int crop = crops_[k];
        a.yield_variability[crop] = read(variability_[k]->value(), shown_.yield_variability[crop], 100.0, 1);
        a.price_yield_correlation[crop] =
            read(price_yield_[k]->value(), shown_.price_yield_correlation[crop], 1.0, 2);
    }
    a.unit_yield_correlation = read(unit_correlation_->value(), shown_.unit_yield_correlation, 1.0, 2);
    a.crop_price_correlation = read(crop_price_correlation_->value(), shown_.crop_price_correlation, 1.0, 2);
    a.crop_yield_correlation = read(crop_yield_correlation_->value(), shown_.crop_yield_correlation, 1.0, 2);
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
