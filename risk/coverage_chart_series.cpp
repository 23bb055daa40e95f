#include "risk/coverage_chart_series.h"

namespace {

coverage_chart_point point_of(const coverage_record& record, const std::optional<coverage_risk>& risk) {
    coverage_chart_point point;
    point.coverage_level = record.coverage_level;
    if (record.cell.premiums && !record.cell.refused)
        point.producer_premium_per_acre = record.cell.premiums->producer_premium_per_acre;
    if (risk) {
        point.expected_payment_per_acre = risk->expected_payment_per_acre;
        point.worst_tenth_revenue_per_acre = risk->worst_tenth_revenue_per_acre;
        point.worst_tenth_revenue_uninsured_per_acre = risk->worst_tenth_revenue_uninsured_per_acre;
    }
    return point;
}

} // namespace

std::vector<coverage_chart_series> chart_series_of(int crop_number,
                                                   const std::vector<coverage_record>& records,
                                                   const risk_assessment& assessment) {
    std::vector<unit_structure> structures{unit_structure::whole_farm};
    if (crop_number != 0)
        structures = {unit_structure::units, unit_structure::enterprise};
    std::vector<coverage_chart_series> series;
    for (const unit_structure structure : structures) {
        coverage_chart_series line;
        line.structure = structure;
        for (std::size_t k = 0; k < records.size(); ++k) {
            const coverage_record& record = records[k];
            if (record.crop_number == crop_number && record.structure == structure)
                line.points.push_back(point_of(record, assessment.figures[k]));
        }
        series.push_back(std::move(line));
    }
    return series;
}

bool any_chart_figure(const std::vector<coverage_chart_series>& series) {
    for (const coverage_chart_series& line : series)
        for (const coverage_chart_point& point : line.points)
            if (point.producer_premium_per_acre || point.expected_payment_per_acre ||
                point.worst_tenth_revenue_per_acre || point.worst_tenth_revenue_uninsured_per_acre)
                return true;
    return false;
}
