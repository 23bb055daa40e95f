// Texts a user wrote or named reach the records as written: JSON escapes every
// control character and stays UTF-8, CSV quotes what a reader could split.
#include "rating/record_table.h"

#include <gtest/gtest.h>

#include <string>

TEST(RecordTexts, JsonEscapesEveryControlCharacterAndKeepsToUtf8) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"quote \" and \\", R"("quote \" and \\")"},
        {"\n\r\t", R"("\n\r\t")"},
        {std::string("\x00\x01\x1b\x1f\x7f", 5), R"("\u0000\u0001\u001b\u001f\u007f")"},
        {"esc\x1b.ini", R"("esc\u001b.ini")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xbd", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xbd\""},
        // Not UTF-8: a Latin-1 byte, a stray continuation byte, an overlong
        // slash, a surrogate, a sequence cut short at the end.
        {"caf\xe9.ini", R"("caf\ufffd.ini")"},
        {"a\x80z", R"("a\ufffdz")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"end\xe2\x82", R"("end\ufffd\ufffd")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json_quoted(c.text), c.json) << c.json;
}

TEST(RecordTexts, CsvQuotesSeparatorsQuotesAndControlCharacters) {
    const struct {
        std::string text;
        std::string csv;
    } cases[] = {
        {"plain", "plain"},
        {"Smith, John; Jr.", "\"Smith, John; Jr.\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"esc\x1b.ini", "\"esc\x1b.ini\""},
        {"caf\xe9.ini", "caf\xe9.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csv_line({table_value::of_text(c.text), table_value::none()}), c.csv + ",\n") << c.csv;
}
