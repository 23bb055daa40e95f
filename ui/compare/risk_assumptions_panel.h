#pragma once

#include "model/budget_plan.h"
#include "model/risk_assumptions.h"
#include "model/risk_keys.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The payment model's assumptions as the user sees and changes them, with
// the budget the window marks cells against. Every edit emits changed().
class risk_assumptions_panel : public QGroupBox {
    Q_OBJECT
public:
    explicit risk_assumptions_panel(QWidget* parent = nullptr);

    // Shows `assumptions` and `budget`, with a row per crop of `crops` (the
    // rated ones, each with its number of units).
    void show_assumptions(const risk_assumptions& assumptions, const coverage_budget& budget,
                          const std::vector<std::pair<int, int>>& crops);
    // What the panel holds: the shown crops' values over the last assumptions shown.
    risk_assumptions assumptions() const;
    // The shown crops' budgets (none at 0) and the objective over the last budget shown.
    coverage_budget budget() const;

signals:
    void changed();

private:
    // One number of the assumptions and the spin box that shows it.
    struct number_control {
        const risk_key* key;
        int crop_number; // 0 for a farm value
        QDoubleSpinBox* spin;
    };

    // One budget's amount (none at 0) and whether it is per acre or in dollars.
    struct budget_control {
        int crop_number; // 0 for the whole farm
        QDoubleSpinBox* amount;
        QComboBox* basis;
    };

    QDoubleSpinBox* new_spin(const risk_key& key, const QString& name);
    budget_control new_budget(int crop_number, const QString& name);
    void show_budget(const budget_control& control, const std::optional<budget_limit>& limit);
    std::optional<budget_limit> budget_of(const budget_control& control) const;
    static void show_cents(const budget_control& control);
    void edit_history(int crop, int units);
    void rebuild_crop_rows(const std::vector<std::pair<int, int>>& crops);

    risk_assumptions shown_;
    coverage_budget shown_budget_;
    std::vector<std::pair<int, int>> crops_;
    QGridLayout* crop_grid_;
    std::vector<number_control> crop_numbers_;
    std::vector<number_control> farm_numbers_;
    std::vector<std::pair<int, QPushButton*>> history_buttons_; // per shown crop
    QSpinBox* draws_;
    QLineEdit* seed_;
    std::vector<budget_control> crop_budgets_;
    budget_control farm_budget_{};
    QComboBox* objective_;
    bool filling_ = false;
};
