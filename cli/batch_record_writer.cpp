#include "cli/batch_record_writer.h"

#include <utility>

batch_record_writer::batch_record_writer(output_format format, std::vector<std::string> fields, sink write)
    : format_(format), fields_(std::move(fields)), write_(std::move(write)) {
    switch (format_) {
    case output_format::csv:
        write_(csv_header(fields_));
        break;
    case output_format::json:
        write_(json_records_start);
        break;
    case output_format::text:
        write_(tab_separated_header(fields_));
        break;
    }
}

void batch_record_writer::write(const std::vector<table_value>& record) {
    check_row_width(fields_, record);
    switch (format_) {
    case output_format::csv:
        write_(csv_line(record));
        break;
    case output_format::json:
        write_((any_records_ ? ",\n    " : "\n    ") + json_record(fields_, record));
        break;
    case output_format::text:
        write_(tab_separated_line(record));
        break;
    }
    any_records_ = true;
}

void batch_record_writer::finish(const std::vector<std::string>& notices) {
    if (format_ == output_format::json)
        write_(json_records_end(any_records_, {}, notices));
}
