/*
 * Writes the numbers shown in form fields through the locale-free formatter, then groups the
 * integer digits with commas. Reading a field erases every comma before parsing the longest
 * numeric prefix. So "1,234.50" reads back as 1234.5, and commas in the wrong places are ignored
 * rather than refused.
 */
#include "text/field_text.h"

#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>

namespace {
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::size_t insert_thousands_separators(std::string& text) {
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    int counter = 0;
    // Walks left from the point, counting digits. "-1234.50" has its point at 5, the count reaches
    // 3 at index 2, and text[1] is a digit, so "-1,234.50" results, with the point now at 6.
    for (std::size_t i = point; i-- > 0;) {
        if (!is_digit(text[i]))
            break;
        if (++counter == 3) {
            counter = 0;
            // A leading group of exactly three digits gets no comma before it.
            if (i == 0 || !is_digit(text[i - 1]))
                break;
            text.insert(i, 1, ',');
            ++point;
        }
    }
    return point;
}

void strip_thousands_separators(std::string& text) {
    std::erase(text, ',');
}

std::string format_decimal_field(double value, int places) {
    std::string text;
    c_append_fixed(text, value, places);
    insert_thousands_separators(text);
    return text;
}

std::string format_integer_field(int value, bool group_digits) {
    std::string text = c_format("%d", value);
    if (group_digits)
        insert_thousands_separators(text);
    return text;
}

std::string format_long_field(int value) {
    return format_integer_field(value, true);
}

double read_decimal_field(std::string_view text) {
    std::string plain(text);
    strip_thousands_separators(plain);
    return parse_finite_double_prefix(plain);
}

int read_integer_field(std::string_view text) {
    std::string plain(text);
    strip_thousands_separators(plain);
    return parse_int_prefix(plain);
}

int read_long_field(std::string_view text) {
    return read_integer_field(text);
}
