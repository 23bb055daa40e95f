#pragma once

#include "ui/document/document_view.h"
#include "ui/view/main_form_controls.h"

#include <QScrollArea>

class doc_zavo_calc;
struct farm_policy;

// The main form of a document: state and county, the crops ticked, and per crop
// the price, volatility, unit count and prevented-planting factors. It edits the
// document's policy in place. Handlers run on user actions only; filling the
// form never triggers them.
class view_zavo_calc_2002 : public QScrollArea, public document_view {
    Q_OBJECT
public:
    explicit view_zavo_calc_2002(doc_zavo_calc& document, QWidget* parent = nullptr);

    doc_zavo_calc& document() const { return document_; }
    const main_form_controls& controls() const { return controls_; }
    QWidget* view_widget() override { return this; }

    // Binds the view to the document's policy and fills the form.
    void on_initial_update();
    // The document changed under the form (after "Show Crops"): only the state
    // and county lists are rebuilt.
    void on_update() override;

    void save_to_policy() override;
    // Writes what the form shows into another policy (a copy that rates the
    // document as it stands), leaving the form and the document alone.
    void save_form_into(farm_policy& target) const override;
    void fill_from_policy();
    void refresh_crop_boxes();
    void refresh_county_notice();
    void refresh_crop_rows();
    void read_location();
    void refresh_location_lists();
    // What the farmer pays for the coverage bought, as the form stands.
    void refresh_bought_premiums();

private:
    void on_crop_box_clicked();
    void on_state_chosen();
    void on_county_chosen();
    farm_policy& policy() const { return *policy_; }

    doc_zavo_calc& document_;
    farm_policy* policy_ = nullptr;
    main_form_controls controls_;
};
