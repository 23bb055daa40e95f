#pragma once

#include <QGroupBox>

class QLabel;
struct farm_policy;

// Under the crops on the main form: the producer premium of what the farmer
// buys (Quote Details), per crop and for the farm, so "what do I pay?" needs
// no second window. A figure that cannot be formed is left empty, with why.
class bought_premium_panel : public QGroupBox {
    Q_OBJECT
public:
    explicit bought_premium_panel(QWidget* parent = nullptr);

    // Rates the policy's chosen coverage and shows its bottom line.
    void show_policy(const farm_policy& policy);

    // The figures as shown: a line per bought structure and the total, tab-separated.
    QString shown_text() const { return shown_text_; }

private:
    QLabel* table_;
    QLabel* reasons_;
    QString shown_text_;
};
