#pragma once

class QWidget;
struct farm_policy;

// What a document asks of the view that shows its form. The document knows
// its view only through this, so it never depends on the form's widgets.
class document_view {
public:
    // The view as a widget: the document forgets the view once this is
    // destroyed, and its dialogs open over this widget's window.
    virtual QWidget* view_widget() = 0;
    // The form into the document's policy.
    virtual void save_to_policy() = 0;
    // The form into another policy, leaving the form and the document alone.
    virtual void save_form_into(farm_policy& target) const = 0;
    // The document changed under the form.
    virtual void on_update() = 0;

protected:
    ~document_view() = default;
};
