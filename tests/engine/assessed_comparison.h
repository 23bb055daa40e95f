#pragma once

#include "model/farm_policy.h"
#include "model/risk_assumptions.h"
#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

// A policy's whole comparison with its payment figures, looked up by cell.
struct assessed {
    std::vector<coverage_record> records;
    risk_assessment risk;

    std::size_t index(int crop, unit_structure structure, int level) const {
        for (std::size_t k = 0; k < records.size(); ++k)
            if (records[k].crop_number == crop && records[k].structure == structure &&
                records[k].coverage_level == level)
                return k;
        throw std::runtime_error("no such record");
    }

    const coverage_risk& at(int crop, unit_structure structure, int level) const {
        return risk.figures[index(crop, structure, level)].value();
    }
};

inline assessed assess(const farm_policy& policy, const risk_assumptions& assumptions) {
    assessed a;
    a.records = comparison_records(compare_coverage(policy.inputs, *policy.data));
    a.risk = assess_coverage_risk(policy.inputs, *policy.data, assumptions, a.records);
    return a;
}
