#pragma once

#include <QDialog>

class farm_policy;
class doc_zavo_calc;

// The modal "Parameters" sheet: one page per crop, then the enterprise and
// whole-farm page. Pages edit the document's policy in place.
class propsheet_calculator : public QDialog {
    Q_OBJECT
public:
    propsheet_calculator(farm_policy& policy, doc_zavo_calc* document, QWidget* parent = nullptr);

private:
    farm_policy& policy_;
    doc_zavo_calc* document_;
};
