#pragma once

#include <QString>

// Controls are found by their dialog item id, kept as the object name.
template <typename Control> Control& with_item_id(Control& control, int item_id) {
    control.setObjectName(QString::number(item_id));
    return control;
}
