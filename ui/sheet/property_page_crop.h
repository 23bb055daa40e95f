#pragma once

#include "ui/sheet/crop_unit_page.h"

// Corn, Soybeans, Canola and Sunflower: the unit page without a factor column.
class property_page_crop : public crop_unit_page {
    Q_OBJECT
public:
    property_page_crop(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                       QWidget* parent = nullptr);
};

// Spring Wheat and Barley: each unit also takes its FN or FO factor.
class property_page_crop_barley_spring_wheat : public crop_unit_page {
    Q_OBJECT
public:
    property_page_crop_barley_spring_wheat(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                                           QWidget* parent = nullptr);
};

// Winter Wheat: each unit also takes its short-rate factor.
class property_page_crop_winter_wheat : public crop_unit_page {
    Q_OBJECT
public:
    property_page_crop_winter_wheat(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                                    QWidget* parent = nullptr);
};
