#pragma once

#include "model/risk_assumptions.h"
#include "model/risk_keys.h"
#include "risk/coverage_budget.h"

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

    // Shows `assumptions`, with a row per crop of `crops` (the rated ones,
    // each with its number of units).
    void show_assumptions(const risk_assumptions& assumptions, const std::vector<std::pair<int, int>>& crops);
    // What the panel holds: the shown crops' values over the last assumptions shown.
    risk_assumptions assumptions() const;
    // Producer premium per acre the farmer can spend; none at 0.
    std::optional<double> budget() const;
    budget_objective objective() const;

signals:
    void changed();

private:
    // One number of the assumptions and the spin box that shows it.
    struct number_control {
        const risk_key* key;
        int crop_number; // 0 for a farm value
        QDoubleSpinBox* spin;
    };

    QDoubleSpinBox* new_spin(const risk_key& key, const QString& name);
    void edit_history(int crop, int units);
    void rebuild_crop_rows(const std::vector<std::pair<int, int>>& crops);

    risk_assumptions shown_;
    std::vector<std::pair<int, int>> crops_;
    QGridLayout* crop_grid_;
    std::vector<number_control> crop_numbers_;
    std::vector<number_control> farm_numbers_;
    std::vector<std::pair<int, QPushButton*>> history_buttons_; // per shown crop
    QSpinBox* draws_;
    QLineEdit* seed_;
    QDoubleSpinBox* budget_;
    QComboBox* objective_;
    bool filling_ = false;
};
