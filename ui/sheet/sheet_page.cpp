#include "ui/sheet/sheet_page.h"

#include "model/alert_batch.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/sheet/child_signals.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

sheet_page::sheet_page(farm_policy& policy, doc_zavo_calc* document, QString caption, QWidget* parent)
    : QWidget(parent), policy_(policy), document_(document), caption_(std::move(caption)) {}

sheet_page::~sheet_page() {
    disconnect_child_signals(*this);
}

void sheet_page::on_input_changed() {
    // An alert box raised while recomputing takes the focus from the edit the
    // user just finished, which reports "editing finished" again; one
    // recomputation per user event is enough.
    if (recomputing_) {
        return;
    }
    recomputing_ = true;
    {
        const alert_batch batch(policy_);
        store_inputs();
        show_results();
    }
    if (document_)
        document_->notify_inputs_changed();
    recomputing_ = false;
}

void sheet_page::recompute_on_edit(QLineEdit& edit) {
    connect(&edit, &QLineEdit::editingFinished, this, &sheet_page::on_input_changed);
}

void sheet_page::recompute_on_click(QAbstractButton& button) {
    connect(&button, &QAbstractButton::clicked, this, &sheet_page::on_input_changed);
}

void sheet_page::recompute_on_pick(QComboBox& combo) {
    connect(&combo, &QComboBox::activated, this, &sheet_page::on_input_changed);
}
