#pragma once

// Splitting texts into lines and tab fields, shared by the engine and tool tests.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_text {

// Lines of a "\n"-ended text (a last line without its end counts too).
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits a clipboard text at its CR LF line ends; a bare LF or CR anywhere
// fails the split (returned as a line holding "<bad line end>").
inline std::vector<std::string> crlf_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (end == std::string_view::npos || line.find_first_of("\r\n") != std::string_view::npos)
            return {"<bad line end>"};
        lines.emplace_back(line);
        start = end + 2;
    }
    return lines;
}

// The tab-separated fields of one line.
inline std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

} // namespace test_text
