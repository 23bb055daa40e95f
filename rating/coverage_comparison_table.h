#pragma once

#include "rating/coverage_comparison.h"
#include "rating/record_table.h"

// The fields of a comparison record, in output order: crop, crop_name,
// structure, coverage_level, chosen, lowest, insured_acres,
// guarantee_per_acre, guarantee, premium_per_acre, premium, subsidy_per_acre,
// subsidy, producer_premium_per_acre, producer_premium,
// producer_premium_per_100, note.
const std::vector<std::string>& coverage_record_fields();

// The values of one record in field order; the whole farm has no crop number.
std::vector<table_value> coverage_record_values(const coverage_record& record);

record_table coverage_record_table(const std::vector<coverage_record>& records);
