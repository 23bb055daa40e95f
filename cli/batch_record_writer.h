#pragma once

#include "cli/output_format.h"
#include "rating/record_table.h"

#include <functional>
#include <string>
#include <vector>

// Writes a batch's records as each farm is rated, so what the tool holds does
// not grow with the number of farms: text and CSV a line per record, JSON a
// record at a time with the notices at the end. The output is the table's
// own form (write_tab_separated, write_csv, write_json) to the byte.
class batch_record_writer {
public:
    using sink = std::function<void(const std::string&)>;

    // Writes the header (text, CSV) or the opening of the records (JSON).
    batch_record_writer(output_format format, std::vector<std::string> fields, sink write);

    void write(const std::vector<table_value>& record);

    // Closes the records; JSON lists the notices after them.
    void finish(const std::vector<std::string>& notices);

private:
    output_format format_;
    std::vector<std::string> fields_;
    sink write_;
    bool any_records_ = false;
};
