/*
 * Defines the three page classes as crop_unit_page with a fixed factor column: property_page_crop
 * has none, the barley and spring wheat page adds the FN or FO factor, and the winter wheat page
 * the short rate factor. The column descriptions are namespace-scope constants, so the pointer
 * each page keeps in factor_ stays valid as long as the page.
 */
#include "ui/sheet/property_page_crop.h"

#include "model/insurance_unit.h"
#include "ui/sheet/crop_page_ids.h"

namespace {

// Each column gives its header, its per-row item ids and the insurance_unit field its edits read
// and write.
constexpr unit_factor_column fn_or_fo_column{"FN or FO\nFactor", crop_page_ids::fn_or_fo_factor_edit,
                                             &insurance_unit::fn_or_fo_factor};

constexpr unit_factor_column short_rate_column{"Short Rate\nFactor", crop_page_ids::short_rate_factor_edit,
                                               &insurance_unit::short_rate_factor};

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
