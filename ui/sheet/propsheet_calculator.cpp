#include "ui/sheet/propsheet_calculator.h"

propsheet_calculator::propsheet_calculator(farm_policy& policy, doc_zavo_calc* document, QWidget* parent)
    : QDialog(parent), policy_(policy), document_(document) {
    setWindowTitle("Parameters");
}
