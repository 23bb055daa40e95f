#include "county/reference_parser.h"

#include "county/crops.h"

#include "text/c_format.h"
#include "text/file_check.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <span>

namespace {

// --- fault messages ---------------------------------------------------------

// Keeps the first screenful of a file's faults; a garbage file must not
// bury the reader in millions of lines. finish() tells how many were left out.
class fault_log {
public:
    fault_log(std::string_view file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    void line(int line, const std::string& what) {
        if (counted())
            add(c_format("%s:%d: %s", file_, line, what));
    }
    void field(int line, int field, std::string_view name, const std::string& what) {
        if (counted())
            add(c_format("%s:%d: field %d (%s): %s", file_, line, field, name, what));
    }
    void lines(int first, int last, const std::string& what) {
        if (first == last)
            line(first, what);
        else if (counted())
            add(c_format("%s:%d-%d: %s", file_, first, last, what));
    }
    void file(const std::string& what) {
        if (counted())
            add(c_format("%s: %s", file_, what));
    }
    int count() const { return count_; }
    void finish() {
        if (count_ > max_faults_per_file)
            errors_.push_back(c_format("%s: %d more faults not shown", file_, count_ - max_faults_per_file));
    }

private:
    // Counts a fault; true while it is still to be listed.
    bool counted() { return ++count_ <= max_faults_per_file; }
    void add(std::string text) { errors_.push_back(std::move(text)); }
    std::string_view file_;
    std::vector<std::string>& errors_;
    int count_ = 0;
};

// --- text records -----------------------------------------------------------

struct record {
    int line = 0;
    std::span<const std::string_view> fields; // in `room`
    std::vector<std::string_view> room;       // kept from line to line
};

bool is_skipped(std::string_view line) {
    if (!line.empty() && line.front() == '#')
        return true;
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// The line of the first CR that ends a line on its own, 0 when there is none:
// such a file would read as one long line.
int first_bare_cr_line(std::string_view text) {
    const std::size_t first_cr = text.find('\r');
    if (first_cr == std::string_view::npos) // most files: no scan char by char
        return 0;
    int line = 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first_cr), '\n'));
    for (std::size_t i = first_cr; i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line;
        else if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return line;
    }
    return 0;
}

// Fields are short (a flag, a yield), so a library search per field costs
// more than the field; the line is read eight bytes at a time instead.
void split_at_tabs(std::string_view line, record& r) {
    if (r.room.size() < line.size() + 1) // at most one field per byte, and one more
        r.room.resize(line.size() + 1);
    std::size_t count = 0;
    std::size_t start = 0;
    const auto field_ends_at = [&](std::size_t tab) {
        r.room[count++] = std::string_view(line.data() + start, tab - start);
        start = tab + 1;
    };
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t tabs = 0x0909090909090909u;
        constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fu;
        for (; i + 8 <= line.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, line.data() + i, 8);
            const std::uint64_t x = word ^ tabs; // a tab byte is now 0
            // 0x80 in exactly the bytes that are 0: no borrow crosses bytes.
            std::uint64_t found = ~(((x & low7) + low7) | x | low7);
            for (; found != 0; found &= found - 1)
                field_ends_at(i + static_cast<std::size_t>(std::countr_zero(found) / 8));
        }
    }
    for (; i < line.size(); ++i)
        if (line[i] == '\t')
            field_ends_at(i);
    r.room[count++] = line.substr(start);
    r.fields = std::span<const std::string_view>(r.room.data(), count);
}

// Calls `visit` for each record line; a CR before the line end is dropped so
// files saved with CR LF read the same, and a leading byte-order mark is
// skipped. A file whose lines end in a bare CR, or one cut off inside its
// header, is a fault.
template <typename Visit> void for_each_record(std::string_view text, fault_log& log, const Visit& visit) {
    if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    if (const int line = first_bare_cr_line(text)) {
        log.line(line, "a line ends in CR alone; lines must end in LF or CR LF");
        return;
    }
    const bool cut_off = !text.empty() && text.back() != '\n';
    int records = 0;
    int line_number = 0;
    record r; // one for every line: its fields keep their room
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (is_skipped(line))
            continue;
        r.line = line_number;
        split_at_tabs(line, r);
        ++records;
        visit(r);
    }
    // A file of comments alone says "no table" on purpose; one whose last
    // line has no line end was cut off before its first record.
    if (cut_off && records == 0)
        log.line(line_number, "the file ends inside a line before its first record");
}

// Numbers parted by spaces ("17 001", "0.5 -0.3"): a line typed with spaces
// for tabs. County names hold spaces too, but never between two numbers.
bool has_spaced_numbers(std::string_view field) {
    const auto numeric = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'; };
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != ' ' || i == 0 || !numeric(field[i - 1]))
            continue;
        std::size_t next = field.find_first_not_of(' ', i);
        if (next != std::string_view::npos && numeric(field[next]))
            return true;
    }
    return false;
}

std::string field_count(std::size_t count) {
    return c_format(count == 1 ? "%d field" : "%d fields", static_cast<int>(count));
}

// A line of `expected` fields that holds another count, with the slips that
// give one most often named: a tab left at the end, or spaces for tabs.
// `detail` follows the counts.
std::string field_count_fault(const record& r, int expected, const std::string& detail = {}) {
    const std::size_t count = r.fields.size();
    std::string what = c_format("%s, expected %d%s", field_count(count), expected, detail);
    if (static_cast<int>(count) == expected + 1 && r.fields.back().empty())
        return "the line ends in a tab: " + what;
    if (static_cast<int>(count) < expected &&
        std::any_of(r.fields.begin(), r.fields.end(), has_spaced_numbers))
        what += "; fields are separated by tabs, not spaces";
    return what;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

std::string state_label(const rated_state& state) {
    return c_format("%s (%d)", state.name, state.state_fips);
}

// --- values -----------------------------------------------------------------

// The readers fill an out parameter: a returned optional is put together in
// memory and read back whole, a stall on every field of a county table. The
// one-digit texts most fields hold are read inline.
bool read_whole_number(std::string_view text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

inline bool read_int(std::string_view text, int& value) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') { // flags, mostly
        value = text[0] - '0';
        return true;
    }
    return read_whole_number(text, value);
}

// The nearest 4-byte float of the decimal text, read straight into a float:
// going through double first can round twice and miss it.
bool read_decimal(std::string_view text, float& value, std::string& fault) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        fault = "out of range: " + quoted(text);
        return false;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        fault = "not a number: " + quoted(text);
        return false;
    }
    return true;
}

inline bool read_float(std::string_view text, float& value, std::string& fault) {
    if (text.size() == 1 && text[0] == '0') { // most of a county table: crops a county does not grow
        value = 0.0f;
        return true;
    }
    return read_decimal(text, value, fault);
}

// Reads the state of a record's first field; null (and a fault) when the
// field is no rated state's code.
const rated_state* read_state(const record& r, fault_log& log) {
    int fips = 0;
    if (!read_int(r.fields[0], fips)) {
        log.field(r.line, 1, "state", "not a whole number: " + quoted(r.fields[0]));
        return nullptr;
    }
    const rated_state* state = find_rated_state(fips);
    if (!state)
        log.field(r.line, 1, "state", c_format("unknown state %d", fips));
    return state;
}

std::size_t slot_of(const rated_state& state) {
    return static_cast<std::size_t>(state_slot(state.state_fips));
}

// "1, 3..14" for the missing X indexes of a table.
std::string index_ranges(const std::vector<int>& indexes) {
    std::string text;
    for (std::size_t i = 0; i < indexes.size();) {
        std::size_t j = i;
        while (j + 1 < indexes.size() && indexes[j + 1] == indexes[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += j == i ? c_format("%d", indexes[i]) : c_format("%d..%d", indexes[i], indexes[j]);
        i = j + 1;
    }
    return text;
}

// The state a line typed with spaces for tabs starts with; null when its
// first number is no rated state's code.
const rated_state* spaced_line_state(const record& r) {
    int fips = 0;
    return read_int(r.fields[0].substr(0, r.fields[0].find(' ')), fips) ? find_rated_state(fips) : nullptr;
}

// --- county tables ----------------------------------------------------------

constexpr int county_field_count = 18;
constexpr std::size_t max_county_name = 17;

// Missouri lists Ste. Genevieve (186) and St. Louis City (510) after its last
// county in code order; a Missouri table in plain code order is fine too.
bool may_follow_the_rest(int state_fips, int county_number) {
    return state_fips == 29 && (county_number == 186 || county_number == 510);
}

struct state_lines {
    int count = 0;
    int first_line = 0;
    int last_line = 0;
    int last_code = 0;
    bool in_trailing_group = false;
    std::bitset<1000> numbers; // county numbers seen: 1..999
};

// The county number (1..999) of a code in the state's form, or 0 when the
// code is not in that form.
int county_number_of(const rated_state& state, int code) {
    if (state.code_form == county_code_form::bare)
        return code >= 1 && code <= 999 ? code : 0;
    const int prefix = state.state_fips * 1000;
    return code > prefix && code <= prefix + 999 ? code - prefix : 0;
}

void check_county_code(const record& r, const rated_state& state, state_lines& seen, fault_log& log,
                       county_record& county) {
    int code = 0;
    if (!read_int(r.fields[1], code)) {
        log.field(r.line, 2, "county code", "not a whole number: " + quoted(r.fields[1]));
        return;
    }
    county.county_fips = code;
    const int number = county_number_of(state, code);
    if (number == 0) {
        const char* form = state.code_form == county_code_form::bare ? "xxx" : "SSxxx";
        log.field(r.line, 2, "county code",
                  c_format("%d is not in the code form %s of %s", code, form, state_label(state)));
        return;
    }
    if (seen.numbers.test(static_cast<std::size_t>(number))) {
        log.field(r.line, 2, "county code", c_format("%d is listed twice for %s", code, state_label(state)));
        return;
    }
    seen.numbers.set(static_cast<std::size_t>(number));
    if (seen.last_code != 0 && code < seen.last_code) {
        if (!seen.in_trailing_group && may_follow_the_rest(state.state_fips, number)) {
            seen.in_trailing_group = true;
        } else {
            log.field(r.line, 2, "county code",
                      c_format("%d follows %d; counties go in ascending code order", code, seen.last_code));
        }
    } else if (seen.in_trailing_group && !may_follow_the_rest(state.state_fips, number)) {
        log.field(r.line, 2, "county code",
                  c_format("%d follows the counties listed after the rest of %s", code, state_label(state)));
    }
    seen.last_code = code;
}

void check_county_name(const record& r, fault_log& log, county_record& county) {
    const std::string_view name = r.fields[2];
    if (name.empty())
        log.field(r.line, 3, "name", "empty");
    else if (name.size() > max_county_name)
        log.field(r.line, 3, "name",
                  c_format("longer than %d characters: %s", static_cast<int>(max_county_name), quoted(name)));
    else if (std::any_of(name.begin(), name.end(), [](char c) {
                 const auto byte = static_cast<unsigned char>(c);
                 return byte < 0x20 || byte == 0x7f;
             }))
        log.field(r.line, 3, "name", "holds a control character");
    county.name = std::string(name);
}

void check_county_yields(const record& r, const rated_state& state, fault_log& log, county_record& county) {
    for (const int crop : all_crops()) {
        const int field = 3 + crop; // Corn yield is field 4
        const auto name = [crop] { return std::string(crop_display_name(crop)) + " yield"; };
        std::string fault;
        float yield = 0.0f;
        if (!read_float(r.fields[static_cast<std::size_t>(field - 1)], yield, fault)) {
            log.field(r.line, field, name(), fault);
            continue;
        }
        if (yield < 0.0f)
            log.field(r.line, field, name(), "negative");
        else if (yield != 0.0f && !state.stores_yield[crop])
            log.field(
                r.line, field, name(),
                c_format("%s stores no %s yields; expected 0", state_label(state), crop_display_name(crop)));
        county.county_yield[crop] = yield;
    }
}

// A 0/1 field; `allowed` false means it must be 0. The field's name and the
// reason it must be 0 are formed only for a fault.
template <class Name, class Why>
std::uint8_t read_flag(const record& r, int field, const Name& name, bool allowed, const Why& why,
                       fault_log& log) {
    const std::string_view text = r.fields[static_cast<std::size_t>(field - 1)];
    int flag = 0;
    if (!read_int(text, flag) || (flag != 0 && flag != 1)) {
        log.field(r.line, field, name(), "not 0 or 1: " + quoted(text));
        return 0;
    }
    if (flag == 1 && !allowed)
        log.field(r.line, field, name(), why());
    return static_cast<std::uint8_t>(flag);
}

void check_county_flags(const record& r, const rated_state& state, fault_log& log, county_record& county) {
    const bool has_region = region_count(state) > 1;
    county.region_flag = read_flag(
        r, 11, [] { return std::string("region flag"); }, has_region,
        [&state] { return c_format("%s has no regions; expected 0", state_label(state)); }, log);
    for (const int crop : all_crops()) {
        const bool allowed =
            state.coverage_rule == high_coverage_rule::per_county && state.per_county_flag[crop];
        county.high_coverage[crop] = read_flag(
            r, 11 + crop, // Corn's flag is field 12
            [crop] { return std::string(crop_display_name(crop)) + " high-coverage flag"; }, allowed,
            [&state, crop] {
                return c_format("%s keeps no per-county flag for %s; expected 0", state_label(state),
                                crop_display_name(crop));
            },
            log);
    }
}

// --- B-value tables ---------------------------------------------------------

struct table_kind {
    int rows;
    int (*columns)(const rated_state&);
    bool whole_farm;
};

struct table_lines {
    int first_line = 0;
    int last_line = 0;
    std::vector<int> line_of_row; // 0 = not given yet
};

void parse_b_values(std::string_view text, const table_kind& kind, std::string_view file_name,
                    std::array<coefficient_table, rated_state_count>& tables,
                    std::vector<std::string>& errors) {
    fault_log log(file_name, errors);
    std::array<table_lines, rated_state_count> seen;
    std::array<bool, rated_state_count> faulted{};
    for_each_record(text, log, [&](const record& r) {
        if (r.fields.size() < 2) {
            std::string what =
                field_count(r.fields.size()) + ", expected the state, the X index and the values";
            if (has_spaced_numbers(r.fields[0])) {
                what += "; fields are separated by tabs, not spaces";
                // That table's fault is this one, unless it has one already.
                if (const rated_state* state = spaced_line_state(r)) {
                    if (faulted[slot_of(*state)])
                        return;
                    faulted[slot_of(*state)] = true;
                }
            }
            log.line(r.line, what);
            return;
        }
        const rated_state* state = read_state(r, log);
        if (!state)
            return;
        // Only a table's first fault is told: the ones after it, and the rows
        // it leaves missing, follow from it more often than not.
        const std::size_t slot = slot_of(*state);
        if (faulted[slot])
            return;
        const int faults_before = log.count();
        const auto note_fault = [&] { faulted[slot] = faulted[slot] || log.count() != faults_before; };
        if (kind.whole_farm && state->whole_farm_table_fips != state->state_fips) {
            const rated_state& owner = *find_rated_state(state->whole_farm_table_fips);
            log.field(r.line, 1, "state",
                      c_format("%s reads the table of %s; give its values under %d", state_label(*state),
                               state_label(owner), owner.state_fips));
            return note_fault();
        }
        const int columns = kind.columns(*state);
        if (static_cast<int>(r.fields.size()) != 2 + columns) {
            log.line(r.line,
                     field_count_fault(r, 2 + columns,
                                       c_format(": %s has %d columns", state_label(*state), columns)));
            return note_fault();
        }
        coefficient_table& table = tables[slot];
        table_lines& lines = seen[slot];
        if (lines.first_line == 0) {
            lines.first_line = r.line;
            lines.line_of_row.assign(static_cast<std::size_t>(kind.rows), 0);
            table = coefficient_table{
                kind.rows, columns, std::vector<float>(static_cast<std::size_t>(kind.rows * columns), 0.0f)};
        }
        lines.last_line = r.line;
        int x_index = 0;
        if (!read_int(r.fields[1], x_index) || x_index < 0 || x_index >= kind.rows) {
            log.field(r.line, 2, "X index",
                      c_format("not a whole number in 0..%d: %s", kind.rows - 1, quoted(r.fields[1])));
            return note_fault();
        }
        int& given_on = lines.line_of_row[static_cast<std::size_t>(x_index)];
        if (given_on != 0) {
            log.field(r.line, 2, "X index",
                      c_format("X index %d of %s is already given on line %d", x_index, state_label(*state),
                               given_on));
            return note_fault();
        }
        given_on = r.line;
        for (int column = 0; column < columns; ++column) {
            std::string fault;
            float value = 0.0f;
            if (!read_float(r.fields[static_cast<std::size_t>(2 + column)], value, fault)) {
                log.field(r.line, 3 + column, c_format("column %d", column), fault);
                break;
            }
            table.values[static_cast<std::size_t>(x_index * columns + column)] = value;
        }
        note_fault();
    });
    for (const rated_state& state : rated_states()) {
        const table_lines& lines = seen[slot_of(state)];
        if (lines.first_line == 0 || faulted[slot_of(state)])
            continue;
        std::vector<int> missing;
        for (int row = 0; row < kind.rows; ++row)
            if (lines.line_of_row[static_cast<std::size_t>(row)] == 0)
                missing.push_back(row);
        if (!missing.empty())
            log.lines(lines.first_line, lines.last_line,
                      c_format("%s: incomplete table: %d of %d X indexes given; missing %s",
                               state_label(state), kind.rows - static_cast<int>(missing.size()), kind.rows,
                               index_ranges(missing)));
    }
    log.finish();
}

} // namespace

void parse_counties(std::string_view text, std::string_view file_name, reference_data& into,
                    std::vector<std::string>& errors) {
    fault_log log(file_name, errors);
    std::array<state_lines, rated_state_count> seen;
    int previous_slot = -1;
    for_each_record(text, log, [&](const record& r) {
        const bool complete = static_cast<int>(r.fields.size()) == county_field_count;
        const bool spaced = !complete && has_spaced_numbers(r.fields[0]);
        const rated_state* state = spaced ? spaced_line_state(r) : read_state(r, log);
        if (!complete)
            log.line(r.line, field_count_fault(r, county_field_count));
        if (!state)
            return;
        const std::size_t slot = slot_of(*state);
        if (static_cast<int>(slot) < previous_slot) {
            log.field(r.line, 1, "state",
                      c_format("%s follows %s; states go in the state table's order", state_label(*state),
                               state_label(rated_states()[static_cast<std::size_t>(previous_slot)])));
        }
        previous_slot = static_cast<int>(slot);
        state_lines& lines = seen[slot];
        ++lines.count;
        if (lines.first_line == 0)
            lines.first_line = r.line;
        lines.last_line = r.line;
        if (!complete)
            return;

        county_record county;
        check_county_code(r, *state, lines, log, county);
        check_county_name(r, log, county);
        check_county_yields(r, *state, log, county);
        check_county_flags(r, *state, log, county);
        if (into.counties[slot].empty())
            into.counties[slot].reserve(static_cast<std::size_t>(state->county_count));
        into.counties[slot].push_back(std::move(county));
    });
    for (const rated_state& state : rated_states()) {
        const state_lines& lines = seen[slot_of(state)];
        if (lines.count == state.county_count)
            continue;
        const std::string what = c_format("%s: %d counties, the state table has %d", state_label(state),
                                          lines.count, state.county_count);
        if (lines.count == 0)
            log.file(what);
        else
            log.lines(lines.first_line, lines.last_line, what);
    }
    log.finish();
}

void parse_single_crop_b_values(std::string_view text, std::string_view file_name, reference_data& into,
                                std::vector<std::string>& errors) {
    const table_kind kind{single_crop_x_count, [](const rated_state& s) { return s.single_crop_columns; },
                          false};
    parse_b_values(text, kind, file_name, into.single_crop, errors);
}

void parse_whole_farm_b_values(std::string_view text, std::string_view file_name, reference_data& into,
                               std::vector<std::string>& errors) {
    const table_kind kind{whole_farm_x_count, [](const rated_state& s) { return s.whole_farm_columns; },
                          true};
    parse_b_values(text, kind, file_name, into.whole_farm, errors);
}

reference_load_result parse_reference_texts(std::string_view counties, std::string_view single_crop_b_values,
                                            std::string_view whole_farm_b_values) {
    reference_load_result result;
    reference_data data;
    parse_counties(counties, counties_file_name, data, result.errors);
    parse_single_crop_b_values(single_crop_b_values, single_crop_file_name, data, result.errors);
    parse_whole_farm_b_values(whole_farm_b_values, whole_farm_file_name, data, result.errors);
    if (result.ok())
        result.data = std::move(data);
    return result;
}

reference_load_result load_reference_directory(const std::string& directory) {
    reference_load_result result;
    reference_data data;
    const auto load = [&](std::string_view name, auto parse) {
        const std::filesystem::path path = std::filesystem::path(directory) / name;
        const file_read_result file = read_regular_file(path.string(), max_reference_file_bytes);
        if (!file.text) {
            result.errors.push_back(c_format("%s: cannot read %s: %s", name, path.string(), file.problem));
            return;
        }
        parse(*file.text, name, data, result.errors);
    };
    load(counties_file_name, parse_counties);
    load(single_crop_file_name, parse_single_crop_b_values);
    load(whole_farm_file_name, parse_whole_farm_b_values);
    if (result.ok())
        result.data = std::move(data);
    return result;
}
