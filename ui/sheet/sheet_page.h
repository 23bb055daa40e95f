#pragma once

#include "ui/sheet/item_id.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class doc_zavo_calc;
struct farm_policy;

// A page of the calculator sheet. It edits the document's policy in place:
// the sheet loads it on every activation and stores it when it is left, and
// every input event stores and recomputes at once.
class sheet_page : public QWidget {
    Q_OBJECT
public:
    ~sheet_page() override;

    const QString& caption() const { return caption_; }

    // Fills the controls from the policy and ends with show_results.
    virtual void load_inputs() = 0;
    // Writes the controls into the policy.
    virtual void store_inputs() = 0;
    // Recomputes and shows every figure of the page.
    virtual void show_results() = 0;

    void on_input_changed();

protected:
    sheet_page(farm_policy& policy, doc_zavo_calc* document, QString caption, QWidget* parent);

    // Input events: an edit when it loses focus or on Enter, a check box when
    // clicked, a combo when the user picks an item (never on a fill).
    void recompute_on_edit(QLineEdit& edit);
    void recompute_on_click(QAbstractButton& button);
    void recompute_on_pick(QComboBox& combo);

    farm_policy& policy_;
    doc_zavo_calc* document_;

private:
    QString caption_;
    bool recomputing_ = false;
};
