#include "ui/sheet/property_page_crop.h"

#include "model/insurance_unit.h"

namespace {

constexpr unit_factor_column fn_or_fo_column{
    "FN or FO\nFactor", {1258, 1259, 1260, 1261, 1262, 1263, 1264}, &insurance_unit::fn_or_fo_factor};

constexpr unit_factor_column short_rate_column{
    "Short Rate\nFactor", {1092, 1104, 1147, 1149, 1151, 1175, 1176}, &insurance_unit::short_rate_factor};

} // namespace

property_page_crop::property_page_crop(farm_policy& policy, doc_zavo_calc* document, int crop_number,
                                       QWidget* parent)
    : crop_unit_page(policy, document, crop_number, nullptr, parent) {}

property_page_crop_barley_spring_wheat::property_page_crop_barley_spring_wheat(farm_policy& policy,
                                                                               doc_zavo_calc* document,
                                                                               int crop_number,
                                                                               QWidget* parent)
    : crop_unit_page(policy, document, crop_number, &fn_or_fo_column, parent) {}

property_page_crop_winter_wheat::property_page_crop_winter_wheat(farm_policy& policy, doc_zavo_calc* document,
                                                                 int crop_number, QWidget* parent)
    : crop_unit_page(policy, document, crop_number, &short_rate_column, parent) {}
