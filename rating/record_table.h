#pragma once

#include <string>
#include <utility>
#include <vector>

// A table of named fields, written as tab-separated text for people and
// spreadsheets, as CSV, or as JSON, so every output of figures has one shape.
struct table_value {
    enum class kind { none, text, number, boolean };
    kind type = kind::none;
    std::string text;
    double number = 0.0;
    int places = 0;
    bool flag = false;

    static table_value none() { return {}; }
    static table_value of_text(std::string value) { return {kind::text, std::move(value), 0.0, 0, false}; }
    static table_value of_number(double value, int places) {
        return {kind::number, {}, value, places, false};
    }
    static table_value of_flag(bool value) { return {kind::boolean, {}, 0.0, 0, value}; }
};

struct record_table {
    std::vector<std::string> fields;
    std::vector<std::vector<table_value>> rows;
};

// A row must have a value for every field of its header, no more: a row of
// another width is a programming fault (std::logic_error), never written
// short. Every writer below checks it.
void check_row_width(const std::vector<std::string>& fields, const std::vector<table_value>& row);

// Header line, then one line per row; numbers with thousands separators as
// the pages show them, flags as "yes" or empty, absent values empty.
std::string write_tab_separated(const record_table& table);

// Header line, then one line per row; plain numbers with a point, flags as
// true or false, absent values empty; texts quoted where they need it.
std::string write_csv(const record_table& table);

// {"records": [{field: value, ...}, ...], extra text fields..., "notices": [...]}
// with numbers as plain JSON numbers, flags as true/false and absent values null.
std::string write_json(const record_table& table,
                       const std::vector<std::pair<std::string, std::string>>& extra_texts,
                       const std::vector<std::string>& notices);

std::string json_quoted(const std::string& text);

// The pieces of each form, for writing a table as its rows come: the header
// line, then a line per row; for JSON the start, each record (after ",\n    "
// or, first, "\n    "), then the end.
std::string tab_separated_header(const std::vector<std::string>& fields);
std::string tab_separated_line(const std::vector<table_value>& row);
std::string csv_header(const std::vector<std::string>& fields);
std::string csv_line(const std::vector<table_value>& row);
inline constexpr const char* json_records_start = "{\n  \"records\": [";
std::string json_record(const std::vector<std::string>& fields, const std::vector<table_value>& row);
std::string json_records_end(bool any_records,
                             const std::vector<std::pair<std::string, std::string>>& extra_texts,
                             const std::vector<std::string>& notices);

// write_json with further tables after the extra texts, each as an array of
// records under its name.
std::string write_json(const record_table& table,
                       const std::vector<std::pair<std::string, std::string>>& extra_texts,
                       const std::vector<std::pair<std::string, record_table>>& extra_tables,
                       const std::vector<std::string>& notices);
