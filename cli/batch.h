#pragma once

#include "cli/output_format.h"
#include "cli/risk_options.h"

#include <functional>
#include <string>
#include <vector>

struct reference_data;

struct batch_result {
    std::vector<std::string> errors;   // naming the file, one per file skipped
    std::vector<std::string> warnings; // mistakes in a file (naming it), missing tables, rating alerts
    std::vector<std::string> problems; // why cells are left empty, naming the file
};

// Rates each scenario file as it stands: one record per scenario, rated crop
// and unit structure (units, enterprise; then the whole-farm unit). A file
// that --scenario would refuse (unreadable, not a regular file, too large, not
// a scenario) is reported and skipped; what looks mistaken in one is warned
// of, naming the file. The records go to `write` as each file is rated. With
// `risk` on, each record gains the payment fields of `compare --risk`, on
// that file's [Risk] assumptions.
batch_result rate_batch(const reference_data& data, const std::vector<std::string>& files,
                        output_format format, const std::function<void(const std::string&)>& write,
                        const risk_request& risk = {});
