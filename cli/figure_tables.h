#pragma once

#include "cli/command_line.h"

#include <string>

class farm_policy;

// The crop page, the whole-farm page and the coverage comparison as records,
// in the requested format. Notices (missing tables, rating alerts) are
// returned for stderr; JSON carries them too.
std::string crop_page_records(farm_policy& policy, int crop_number, output_format format);
std::string whole_farm_page_records(farm_policy& policy, output_format format);
std::string comparison_records_text(const farm_policy& policy, output_format format,
                                    std::vector<std::string>& notices);
