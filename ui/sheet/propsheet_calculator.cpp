#include "ui/sheet/propsheet_calculator.h"

#include "county/crops.h"
#include "model/alert_batch.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/item_id.h"
#include "ui/sheet/page_scroll_area.h"
#include "ui/sheet/property_page_crop.h"
#include "ui/sheet/rating_details.h"

#include "ui/controls/numeric_field_controls.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

propsheet_calculator::propsheet_calculator(farm_policy& policy, doc_zavo_calc* document, QWidget* parent)
    : QDialog(parent), policy_(policy), opened_inputs_(policy.inputs), opened_record_(policy.derived),
      document_(document), alert_sink_(this), alert_guard_(policy, alert_sink_),
      whole_farm_page_(policy, document) {
    setWindowTitle("Parameters");
    setModal(true);
    for (const int c : all_crops()) {
        std::unique_ptr<crop_unit_page>& page = crop_pages_[c];
        if (c == crop_spring_wheat || c == crop_barley) {
            page = std::make_unique<property_page_crop_barley_spring_wheat>(policy, document, c);
        } else if (c == crop_winter_wheat) {
            page = std::make_unique<property_page_crop_winter_wheat>(policy, document, c);
        } else {
            page = std::make_unique<property_page_crop>(policy, document, c);
        }
    }

    tabs_ = new QTabWidget(this);
    for (int index = 0; index < page_count; ++index) {
        sheet_page& added = page(index);
        tabs_->addTab(new page_scroll_area(added), added.caption());
    }
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabWidget::currentChanged, this, &propsheet_calculator::activate_page);
    if (document != nullptr) {
        // Other rating data: the page in view re-rates at once.
        connect(document, &doc_zavo_calc::rating_data_changed, this, [this] {
            if (active_page_ >= 0) {
                const alert_batch batch(policy_);
                page(active_page_).show_results();
            }
        });
    }

    // OK and Cancel only: the pages have no pending changes to apply.
    auto& ok = with_item_id(*new QPushButton("OK", this), dialog_button_ids::ok_button);
    auto& cancel = with_item_id(*new QPushButton("Cancel", this), dialog_button_ids::cancel_button);
    // Enter finishes the edit it is typed in; it does not close the sheet.
    ok.setAutoDefault(false);
    cancel.setAutoDefault(false);
    connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto& buttons = *new QHBoxLayout;
    buttons.addStretch(1);
    buttons.addWidget(&ok);
    buttons.addWidget(&cancel);

    auto& sheet = *new QVBoxLayout(this);
    sheet.addWidget(tabs_);
    sheet.addLayout(&buttons);
    if (!rating_details_shown())
        show_rating_details(*this, false);
}

propsheet_calculator::~propsheet_calculator() {
    // Pages leaving the tab widget must not be activated on the way out.
    disconnect(tabs_, nullptr, this, nullptr);
}

sheet_page& propsheet_calculator::page(int index) {
    if (index >= 0 && index < crop_count) {
        return *crop_pages_[index + 1]; // the crop pages come first, in crop order
    }
    return whole_farm_page_;
}

void propsheet_calculator::setVisible(bool visible) {
    if (visible && !isVisible() && !testAttribute(Qt::WA_Resized))
        fit_to_screen();
    QDialog::setVisible(visible);
}

void propsheet_calculator::fit_to_screen() {
    const QScreen* shown_on = parentWidget() ? parentWidget()->screen() : screen();
    if (!shown_on)
        return;
    // Room for the title bar and borders the window manager adds.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize room = shown_on->availableGeometry().size() - QSize(16, title + 16);
    resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
}

void propsheet_calculator::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (active_page_ < 0) {
        activate_page(tabs_->currentIndex());
    }
}

void propsheet_calculator::activate_page(int index) {
    const alert_batch batch(policy_);
    if (active_page_ >= 0) {
        page(active_page_).store_inputs();
    }
    active_page_ = index;
    page(index).load_inputs();
}

void propsheet_calculator::accept() {
    if (active_page_ >= 0) {
        page(active_page_).store_inputs();
        // A field showing text it refused would otherwise close with its old
        // value and no word; the user corrects it or cancels.
        for (number_edit* field : page(active_page_).findChildren<number_edit*>()) {
            if (field->refusal().isEmpty() || !field->isEnabled())
                continue;
            field->setFocus();
            field->selectAll();
            const QString name =
                field->accessibleName().isEmpty() ? QStringLiteral("A field") : field->accessibleName();
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 on the %2 page was not taken: %3\n\nCorrect it, or press "
                                                "Cancel to leave the sheet without its changes.")
                                     .arg(name, tabs_->tabText(active_page_), field->refusal()));
            return;
        }
    }
    QDialog::accept();
}

void propsheet_calculator::reject() {
    // Closed first: a field losing focus on the way out still stores, and
    // what it stores must be undone too.
    QDialog::reject();
    policy_.inputs = opened_inputs_;
    policy_.derived = opened_record_;
}
