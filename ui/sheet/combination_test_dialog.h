#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
struct farm_policy;
class long_edit;

// The "Test" dialog of the whole-farm page: the state and county to rate and
// the first and last crop pattern of the test table. A state picked here is
// written into the policy at once; OK stores a county of that state and the
// two patterns, Cancel puts back the state and county the dialog opened with,
// so the policy never names a county its state does not have.
class combination_test_dialog : public QDialog {
    Q_OBJECT
public:
    combination_test_dialog(QWidget* parent, farm_policy& policy, int& county_fips, int& first_pattern,
                            int& last_pattern, bool harvest_flag);
    ~combination_test_dialog() override;

    void accept() override;
    void reject() override;

private:
    void build_controls();
    void load_inputs();
    void show_state();
    void on_state_picked(int entry);
    void show_pattern_label(long_edit& pattern, QLabel& label);

    farm_policy& policy_;
    int& county_fips_;
    int& first_pattern_;
    int& last_pattern_;
    bool harvest_flag_;
    int opened_state_fips_;
    int opened_county_fips_;

    QComboBox* state_ = nullptr;
    QComboBox* county_ = nullptr;
    long_edit* first_pattern_edit_ = nullptr;
    long_edit* last_pattern_edit_ = nullptr;
    QLabel* first_pattern_label_ = nullptr;
    QLabel* last_pattern_label_ = nullptr;
};
