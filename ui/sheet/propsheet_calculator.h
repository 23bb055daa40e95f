#pragma once

#include "county/crops.h"
#include "model/policy_derived.h"
#include "model/policy_inputs.h"
#include "ui/sheet/message_box_alert_sink.h"
#include "ui/sheet/property_page_whole_farm.h"

#include <QDialog>

#include <memory>

class QTabWidget;
class crop_unit_page;
struct farm_policy;
class doc_zavo_calc;
class sheet_page;

// The modal "Parameters" sheet: one page per crop, then the enterprise and
// whole-farm page. Pages edit the document's policy in place; Cancel puts the
// inputs back as they were when the sheet opened, and OK refuses to close
// while a field of the page in view holds text it did not take. Rating alerts
// show as message boxes while it runs.
class propsheet_calculator : public QDialog {
    Q_OBJECT
public:
    static constexpr int page_count = 8;

    propsheet_calculator(farm_policy& policy, doc_zavo_calc* document, QWidget* parent = nullptr);
    ~propsheet_calculator() override;

    QTabWidget& tabs() { return *tabs_; }
    sheet_page& page(int index);

    void accept() override;
    void reject() override;
    // Opens at the pages' full size where the screen allows; on a smaller
    // screen it takes what is available and the pages scroll, with OK and
    // Cancel in view.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activate_page(int index);
    void fit_to_screen();

    farm_policy& policy_;
    const policy_inputs opened_inputs_;
    const policy_derived opened_record_;
    doc_zavo_calc* document_;
    message_box_alert_sink alert_sink_;
    scoped_alert_sink alert_guard_;
    per_crop<std::unique_ptr<crop_unit_page>> crop_pages_;
    property_page_whole_farm whole_farm_page_;
    QTabWidget* tabs_ = nullptr;
    int active_page_ = -1;
};
