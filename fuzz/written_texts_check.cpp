/*
 * Builds one record whose fields are the given texts and writes it as the tool's JSON record list,
 * with the first text as a note and all of them as notices. It also writes the record as a CSV
 * line. The JSON must parse and the CSV must split back into exactly the same texts. csv_fields is
 * the reader used for that second check.
 */
#include "fuzz/written_texts_check.h"

#include "fuzz/fuzz_check.h"
#include "fuzz/json_check.h"
#include "rating/record_table.h"

#include <cstddef>
#include <string_view>

namespace {

// The fields of one CSV record as RFC 4180 reads them: a quoted field runs to
// its closing quote, "" inside it standing for one quote.
std::vector<std::string> csv_fields(std::string_view line) {
    // Reading starts with one empty field, so an empty line reads as one empty field, and a
    // trailing comma opens a last empty one: "a," reads as "a" and "".
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char ch = line[at];
        if (quoted) {
            if (ch != '"')
                fields.back() += ch;
            else if (at + 1 < line.size() && line[at + 1] == '"')
                fields.back() += line[++at];
            else
                quoted = false;
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

} // namespace

void check_written_texts(const std::vector<std::string>& texts) {
    // With no texts there is no record to write, so nothing is checked.
    if (texts.empty())
        return;
    std::vector<table_value> row;
    std::vector<std::string> fields;
    for (const std::string& text : texts) {
        row.push_back(table_value::of_text(text));
        fields.push_back("text " + std::to_string(fields.size()));
    }
    const std::string json = json_records_start + ("\n    " + json_record(fields, row)) +
                             json_records_end(true, {{"note", texts.front()}}, texts);
    const std::string fault = json_fault(json);
    FUZZ_CHECK(fault.empty(), "texts as JSON %s:\n%s", fault.c_str(), json.c_str());

    std::string line = csv_line(row);
    line.pop_back(); // the record's line end
    FUZZ_CHECK(csv_fields(line) == texts, "texts as CSV do not read back:\n%s", line.c_str());
}
