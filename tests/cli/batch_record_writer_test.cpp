// The batch writes its records as it rates them; the result must be the
// table's own text to the byte, however many records there are.
#include "cli/batch_record_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BatchRecordWriter, WritesTheTablesOwnText) {
    const std::vector<std::vector<table_value>> rows{
        {table_value::of_text("a,\"b\"\tc.ini"), table_value::of_number(1234.5, 2),
         table_value::of_flag(true), table_value::none()},
        {table_value::of_text("d.ini"), table_value::of_number(-0.0, 0), table_value::of_flag(false),
         table_value::of_number(7, 1)},
    };
    const std::vector<std::string> notices{"one \"notice\"", "two"};
    for (const output_format format : {output_format::text, output_format::csv, output_format::json})
        for (std::size_t count = 0; count <= rows.size(); ++count) {
            record_table table;
            table.fields = {"scenario", "figure", "flag", "absent"};
            table.rows.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
            std::string streamed;
            batch_record_writer writer(format, table.fields,
                                       [&](const std::string& text) { streamed += text; });
            for (const std::vector<table_value>& row : table.rows)
                writer.write(row);
            writer.finish(notices);
            const std::string whole = format == output_format::csv    ? write_csv(table)
                                      : format == output_format::json ? write_json(table, {}, notices)
                                                                      : write_tab_separated(table);
            EXPECT_EQ(streamed, whole) << static_cast<int>(format) << " with " << count << " records";
        }
}

} // namespace
