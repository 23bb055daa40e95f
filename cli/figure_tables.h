#pragma once

#include "cli/output_format.h"

#include <string>
#include <vector>

struct crop_page_results;
struct policy_inputs;
struct reference_data;
struct whole_farm_page_figures;
struct what_if_season;

// A rated crop page, the rated whole-farm page and the coverage comparison as
// records, in the requested format. The comparison's notices (missing tables,
// rating alerts) are returned for stderr; its JSON carries them too. Why
// cells are refused is added to `problems`.
// A crop page has a record per unit (at most seven); a unit whose figures the
// page leaves empty has its fields absent but its number.
std::string crop_page_records(const crop_page_results& page, int crop_number, int unit_count,
                              output_format format);
std::string whole_farm_page_records(const whole_farm_page_figures& page, output_format format);
std::string comparison_records_text(const policy_inputs& inputs, const reference_data& data,
                                    output_format format, std::vector<std::string>& notices,
                                    std::vector<std::string>& problems);
// The comparison's records in the season: what each cell pays and leaves,
// and the yields below which it pays. A season no one can mean leaves every
// figure empty, its reasons in `problems`.
std::string what_if_records_text(const policy_inputs& inputs, const reference_data& data,
                                 const what_if_season& season, output_format format,
                                 std::vector<std::string>& notices, std::vector<std::string>& problems);
