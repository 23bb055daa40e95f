#pragma once

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "risk/what_if.h"

#include <QGroupBox>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The season a what-if names, per rated crop a harvest price and a yield (a
// percentage of APH or per acre). A field the user has not typed in follows
// the season the policy expects; what the user typed stays as typed until
// they change it, even when it is refused. Numbers are read the same in every
// locale. An edit emits changed() when the user finishes it.
class what_if_inputs : public QGroupBox {
    Q_OBJECT
public:
    explicit what_if_inputs(QWidget* parent = nullptr);

    // A row per crop of `crops` (the rated ones); untyped fields show `inputs`' expected season.
    void show_crops(const policy_inputs& inputs, const std::vector<int>& crops);
    // The season the fields name; a field's text that is not a number is a problem.
    what_if_season season(std::vector<std::string>& problems) const;
    // Why the season cannot be weighed, a line each; none clears it.
    void show_problems(const std::vector<std::string>& problems);

signals:
    void changed();

private:
    // What the user typed in a crop's fields; empty: not typed, the expected value.
    struct typed_crop {
        std::optional<QString> price;
        std::optional<QString> yield;
        what_if_yield::kind kind = what_if_yield::kind::percent_of_aph;
    };
    struct crop_row {
        int crop_number;
        QLineEdit* price;
        QLineEdit* yield;
        QComboBox* kind;
    };

    void rebuild_rows(const std::vector<int>& crops);
    void show_values();
    void change_kind(int crop, what_if_yield::kind kind);
    void start_over();
    // The crop's expected yield in its chosen form: 100% of APH, or that per acre.
    what_if_yield expected_yield(int crop) const;

    policy_inputs inputs_;
    std::vector<int> crops_;
    per_crop<typed_crop> typed_;
    std::vector<crop_row> rows_;
    QGridLayout* grid_;
    QLabel* problems_;
};
