#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class farm_policy;
class long_edit;

// The "Test" dialog of the whole-farm page: the state and county to rate and
// the first and last crop pattern of the test table. A state picked here is
// written into the policy at once (Cancel keeps it); OK also stores the county
// and the two patterns.
class combination_test_dialog : public QDialog {
    Q_OBJECT
public:
    combination_test_dialog(QWidget* parent, farm_policy& policy, int& county_fips, int& first_pattern,
                            int& last_pattern, bool harvest_flag);
    ~combination_test_dialog() override;

    void accept() override;

private:
    void build_controls();
    void load_inputs();
    void show_state();
    void on_state_picked(int entry);
    void show_pattern_label(const long_edit& pattern, QLabel& label);

    farm_policy& policy_;
    int& county_fips_;
    int& first_pattern_;
    int& last_pattern_;
    bool harvest_flag_;

    QComboBox* state_ = nullptr;
    QComboBox* county_ = nullptr;
    long_edit* first_pattern_edit_ = nullptr;
    long_edit* last_pattern_edit_ = nullptr;
    QLabel* first_pattern_label_ = nullptr;
    QLabel* last_pattern_label_ = nullptr;
};
