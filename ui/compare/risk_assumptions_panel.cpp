/*
 * A panel of the assumptions behind the payment figures and of the budget. show_assumptions fills
 * every control with filling_ set, so filling them from code emits no changed. A user edit emits
 * changed, and the owner then reads assumptions() and budget(). Both start from the stored shown_
 * and shown_budget_ and replace only the values the user moved beyond display rounding. The
 * per-crop rows are built by show_assumptions and rebuilt only when the crop list changes. Editing
 * a yield history opens a dialog; accepting it refills the panel and emits one changed.
 */
#include "ui/compare/risk_assumptions_panel.h"

#include "county/crops.h"
#include "model/budget_keys.h"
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
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The shown range of a number, before its scale: variabilities up to 200%.
std::pair<double, double> shown_range(risk_value_kind kind) {
    // The ranges are in stored units; new_spin multiplies them by the key's shown_scale, so a
    // variability with scale 100 runs from 0 to 200.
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

// Steps are in shown units. Only variability scales, so at scale 100 one step is one percentage
// point.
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

// The text is built from data and size, so views without a terminating null are read whole.
QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A one-line tool tip and the longer What's This text.
void set_help(QWidget& widget, std::string_view tip, std::string_view whats_this) {
    widget.setToolTip(words(tip));
    widget.setWhatsThis(words(whats_this));
}

// Falls back to the first key when no key has the kind.
const risk_key& key_of(risk_value_kind kind) {
    for (const risk_key& key : risk_keys())
        if (key.kind == kind)
            return key;
    return risk_keys().front();
}

} // namespace

// crop_grid_ stays empty until show_assumptions gives the crop list.
risk_assumptions_panel::risk_assumptions_panel(QWidget* parent)
    : QGroupBox("What the payment figures assume (model estimates, not promises), and your budget", parent),
      crop_grid_(new QGridLayout) {
    setObjectName("risk_assumptions");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addLayout(crop_grid_);

    auto* farm = new QFormLayout;
    // Only keys flagged number get a farm-wide spin box; their crop number is 0.
    for (const risk_key& key : risk_keys())
        if (key.number) {
            farm_numbers_.push_back({&key, 0, new_spin(key, words(key.object_name))});
            auto* label = new QLabel(words(key.label));
            set_help(*label, key.tip, key.whats_this);
            farm->addRow(label, farm_numbers_.back().spin);
        }
    top->addLayout(farm);

    top->addStretch(1);
    layout->addLayout(top);

    // What the farmer can spend on the whole farm, and what "best" means within any budget.
    auto* spending = new QHBoxLayout;
    const budget_key& farm_key = budget_key_of(budget_key_kind::farm_limit);
    // Crop number 0 makes new_budget use the farm-limit key.
    farm_budget_ = new_budget(0, words(farm_key.object_name));
    auto* farm_budget_label = new QLabel(words(farm_key.label));
    set_help(*farm_budget_label, farm_key.tip, farm_key.whats_this);
    spending->addWidget(farm_budget_label);
    spending->addWidget(farm_budget_.amount);
    spending->addWidget(farm_budget_.basis);
    spending->addSpacing(16);
    const budget_key& objective_key = budget_key_of(budget_key_kind::objective);
    objective_ = new QComboBox;
    objective_->setObjectName(words(objective_key.object_name));
    set_help(*objective_, objective_key.tip, objective_key.whats_this);
    for (const budget_objective o : all_budget_objectives)
        objective_->addItem(words(budget_objective_title(o)), static_cast<int>(o));
    auto* objective_label = new QLabel(words(objective_key.label));
    set_help(*objective_label, objective_key.tip, objective_key.whats_this);
    spending->addWidget(objective_label);
    spending->addWidget(objective_);
    spending->addStretch(1);
    layout->addLayout(spending);

    // How the simulation runs: rarely changed, so out of the way.
    auto* advanced_row = new QHBoxLayout;
    auto* advanced = new QToolButton;
    advanced->setObjectName("advanced");
    advanced->setText("Advanced");
    advanced->setCheckable(true);
    advanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advanced->setArrowType(Qt::RightArrow);
    advanced->setAutoRaise(true);
    set_help(
        *advanced, "How the seasons are simulated: their number and starting seed.",
        "The payment figures come from simulated seasons. More seasons give steadier figures, more slowly; "
        "the seed makes a run repeatable. Both are saved with the scenario.");
    advanced_row->addWidget(advanced);
    auto* run = new QWidget;
    run->setObjectName("advanced_row");
    auto* run_layout = new QHBoxLayout(run);
    run_layout->setContentsMargins(0, 0, 0, 0);
    const risk_key& draws = key_of(risk_value_kind::draws);
    draws_ = new QSpinBox;
    draws_->setObjectName(words(draws.object_name));
    // The C locale shows and reads the number without group separators, whatever the system locale
    // is.
    draws_->setLocale(QLocale::c());
    draws_->setRange(min_draws, max_draws);
    draws_->setSingleStep(1000);
    draws_->setKeyboardTracking(false); // a run per finished number, not per keystroke
    set_help(*draws_, draws.tip, draws.whats_this);
    const risk_key& seed = key_of(risk_value_kind::seed);
    seed_ = new QLineEdit;
    seed_->setObjectName(words(seed.object_name));
    set_help(*seed_, seed.tip, seed.whats_this);
    // Up to 20 digits are accepted. A value that does not fit in an unsigned 64-bit integer fails
    // toULongLong, and assumptions() then keeps the stored seed.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), seed_));
    for (const auto& [key, control] :
         {std::pair<const risk_key*, QWidget*>{&draws, draws_}, {&seed, seed_}}) {
        auto* label = new QLabel(words(key->label));
        set_help(*label, key->tip, key->whats_this);
        run_layout->addWidget(label);
        run_layout->addWidget(control);
    }
    // The run settings stay hidden until Advanced is toggled open.
    run->setVisible(false);
    advanced_row->addWidget(run);
    advanced_row->addStretch(1);
    layout->addLayout(advanced_row);
    connect(advanced, &QToolButton::toggled, this, [advanced, run](bool open) {
        advanced->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        run->setVisible(open);
    });

    // With keyboard tracking off, this fires when a number is finished or stepped, not on every
    // keystroke.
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

// Crop number 0 stands for the whole farm and picks the farm-limit key; any other number picks the
// crop-limit key.
risk_assumptions_panel::budget_control risk_assumptions_panel::new_budget(int crop_number,
                                                                          const QString& name) {
    const budget_key& key =
        budget_key_of(crop_number == 0 ? budget_key_kind::farm_limit : budget_key_kind::crop_limit);
    budget_control control{crop_number, new QDoubleSpinBox, new QComboBox};
    control.amount->setObjectName(name);
    // DefaultNumberOptions turns group separators back on in the C locale, so amounts show as
    // "$2,000" and still parse.
    QLocale c_with_groups = QLocale::c();
    c_with_groups.setNumberOptions(QLocale::DefaultNumberOptions);
    control.amount->setLocale(c_with_groups);
    // The minimum 0 shows as "none", and budget_of reads it as no budget.
    control.amount->setRange(0.0, 10000000.0);
    control.amount->setDecimals(2);
    control.amount->setSingleStep(1.0);
    control.amount->setKeyboardTracking(false);
    control.amount->setSpecialValueText("none");
    control.amount->setPrefix("$");
    control.amount->setGroupSeparatorShown(true);
    set_help(*control.amount, key.tip, key.whats_this);
    control.basis->setObjectName(name + "_basis");
    control.basis->addItem("per acre", static_cast<int>(budget_basis::per_acre));
    control.basis->addItem("in all", static_cast<int>(budget_basis::dollars));
    set_help(*control.basis, "Whether the budget is dollars per acre or dollars for all the acres.",
             "Per acre: the producer premium per insured acre is held to it. In all: the producer premium in "
             "dollars for every insured acre is (\"I can spend $2,000 on corn\").");
    for (QWidget* widget : {static_cast<QWidget*>(control.amount), static_cast<QWidget*>(control.basis)})
        widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(control.amount, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    // control is captured by copy; its members are the widget pointers, so the lambda stays valid
    // after the budget vectors reallocate.
    connect(control.basis, &QComboBox::currentIndexChanged, this, [this, control] {
        // The decimals are updated before changed is emitted, so a switch to "in all" shows whole
        // dollars at once.
        show_cents(control);
        if (!filling_)
            emit changed();
    });
    return control;
}

void risk_assumptions_panel::show_budget(const budget_control& control,
                                         const std::optional<budget_limit>& limit) {
    // Without a budget the basis stays as the user left it, ready for the amount.
    if (limit)
        control.basis->setCurrentIndex(control.basis->findData(static_cast<int>(limit->basis)));
    // Decimals go back to 2 before setValue, because the spin box rounds to its current decimals;
    // with 0 left from before, 12.50 would otherwise be stored as 13. show_cents then trims the
    // decimals again.
    control.amount->setDecimals(2);
    control.amount->setValue(limit ? limit->amount : 0.0);
    show_cents(control);
}

void risk_assumptions_panel::show_cents(const budget_control& control) {
    // Dollars for all the acres read as whole dollars, unless the amount has cents.
    const bool in_all = control.basis->currentData().toInt() == static_cast<int>(budget_basis::dollars);
    const double amount = control.amount->value();
    // "In all" at 2000 shows as "$2,000", and at 2000.50 with cents; "per acre" always shows two
    // decimals.
    control.amount->setDecimals(in_all && amount == std::floor(amount) ? 0 : 2);
}

std::optional<budget_limit> risk_assumptions_panel::budget_of(const budget_control& control) const {
    // A zero amount means no budget, not a budget of zero.
    if (control.amount->value() == control.amount->minimum())
        return std::nullopt;
    const auto basis = static_cast<budget_basis>(control.basis->currentData().toInt());
    const std::optional<budget_limit>& stored =
        control.crop_number == 0 ? shown_budget_.whole_farm : shown_budget_.crop[control.crop_number];
    // A value the spin box rounded for display keeps the stored one.
    if (stored && stored->basis == basis && std::fabs(stored->amount - control.amount->value()) < 0.005)
        return stored;
    return budget_limit{control.amount->value(), basis};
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
    set_help(*spin, key.tip, key.whats_this);
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_)
            emit changed();
    });
    return spin;
}

void risk_assumptions_panel::rebuild_crop_rows(const std::vector<std::pair<int, int>>& crops) {
    // The rows are kept when the crops are the same and rows already exist. An empty crop list has
    // no number controls, so it always goes on to rebuild the header row.
    if (crops == crops_ && !crop_numbers_.empty())
        return;
    // Deleting each item's widget also removes the connections of the old spins and buttons.
    while (QLayoutItem* item = crop_grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    crop_numbers_.clear();
    crop_budgets_.clear();
    crops_ = crops;
    crop_grid_->addWidget(new QLabel("Crop"), 0, 0);
    const auto add_header = [this](std::string_view label, std::string_view tip, std::string_view whats_this,
                                   int column, int span) {
        auto* header = new QLabel(words(label));
        header->setWordWrap(true);
        set_help(*header, tip, whats_this);
        crop_grid_->addWidget(header, 0, column, 1, span);
    };
    int column = 1;
    for (const risk_key& key : risk_keys())
        if (key.per_crop_number)
            add_header(key.label, key.tip, key.whats_this, column++, 1);
    // The history column uses the last key flagged per_crop_history.
    const risk_key* history_key = nullptr;
    for (const risk_key& key : risk_keys())
        if (key.per_crop_history)
            history_key = &key;
    add_header(history_key->label, history_key->tip, history_key->whats_this, column, 1);
    const budget_key& budget_key = budget_key_of(budget_key_kind::crop_limit);
    // The budget header spans two columns, over the amount and its basis.
    add_header(budget_key.label, budget_key.tip, budget_key.whats_this, column + 1, 2);
    history_buttons_.clear();
    int row = 1;
    // Each pair is a crop and its number of units; the units go to edit_history.
    for (const auto& [crop, units] : crops) {
        const QString name = QString::fromUtf8(crop_compact_name(crop).data());
        crop_grid_->addWidget(new QLabel(QString::fromUtf8(crop_display_name(crop).data())), row, 0);
        column = 1;
        for (const risk_key& key : risk_keys())
            if (key.per_crop_number) {
                // Object names carry the crop's compact name, so each crop's controls have
                // distinct names.
                crop_numbers_.push_back({&key, crop, new_spin(key, words(key.object_name) + "_" + name)});
                crop_grid_->addWidget(crop_numbers_.back().spin, row, column++);
            }
        auto* history = new QPushButton;
        history->setObjectName(words(history_key->object_name) + "_" + name);
        set_help(*history, history_key->tip, history_key->whats_this);
        connect(history, &QPushButton::clicked, this, [this, crop, units] { edit_history(crop, units); });
        crop_grid_->addWidget(history, row, column);
        history_buttons_.push_back({crop, history});
        crop_budgets_.push_back(new_budget(crop, words(budget_key.object_name) + "_" + name));
        crop_grid_->addWidget(crop_budgets_.back().amount, row, column + 1);
        crop_grid_->addWidget(crop_budgets_.back().basis, row, column + 2);
        ++row;
    }
}

void risk_assumptions_panel::show_assumptions(const risk_assumptions& assumptions,
                                              const coverage_budget& budget,
                                              const std::vector<std::pair<int, int>>& crops) {
    // shown_ and shown_budget_ are stored before any control changes, because budget_of and
    // assumptions() compare the controls against them.
    filling_ = true;
    shown_ = assumptions;
    shown_budget_ = budget;
    // The rows are rebuilt first, so the loops below fill the controls for the current crops.
    rebuild_crop_rows(crops);
    for (const budget_control& control : crop_budgets_)
        show_budget(control, budget.crop[control.crop_number]);
    show_budget(farm_budget_, budget.whole_farm);
    objective_->setCurrentIndex(objective_->findData(static_cast<int>(budget.objective)));
    for (const std::vector<number_control>* controls : {&crop_numbers_, &farm_numbers_})
        for (const number_control& control : *controls)
            control.spin->setValue(risk_number(assumptions, *control.key, control.crop_number) *
                                   control.key->shown_scale);
    for (const auto& [crop, button] : history_buttons_) {
        const std::size_t years = assumptions.yield_histories[crop].size();
        int unit_histories = 0;
        for (const yield_history& unit : assumptions.unit_yield_histories[crop])
            unit_histories += unit.empty() ? 0 : 1;
        // 8 years and 2 unit histories show as "8 years, 2 units…"; no years show as "None…".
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
    // Index 0 of the list is the crop's own history, followed by one history per unit, with the
    // unit count capped at max_units_per_crop; the accepted handler maps index u back to unit u−1.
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
        // Refilling runs with filling_ set, so only the single changed below reaches the owner.
        show_assumptions(edited, budget(), crops_);
        emit changed();
    });
    // open() returns at once; WA_DeleteOnClose frees the dialog after it closes, and the accepted
    // handler reads its histories before then.
    dialog->open();
}

risk_assumptions risk_assumptions_panel::assumptions() const {
    // Scale 100 with 1 decimal: a stored 0.2349 shows as 23.5; |23.5 − 23.49| = 0.01 is under half
    // a step (0.05), so 0.2349 is kept. A user's 24.0 gives 0.24.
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
    // Empty or unparsable text leaves ok false, and the stored seed stands.
    const qulonglong seed = seed_->text().toULongLong(&ok);
    if (ok)
        a.seed = seed;
    return a;
}

coverage_budget risk_assumptions_panel::budget() const {
    // Starting from shown_budget_ keeps the limits of crops that have no row in the panel.
    coverage_budget budget = shown_budget_;
    for (const budget_control& control : crop_budgets_)
        budget.crop[control.crop_number] = budget_of(control);
    budget.whole_farm = budget_of(farm_budget_);
    budget.objective = static_cast<budget_objective>(objective_->currentData().toInt());
    return budget;
}
