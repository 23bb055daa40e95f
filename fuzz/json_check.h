#pragma once

#include <string>
#include <string_view>

// Whether `text` is one JSON value and nothing after it (blanks aside): the
// record writers must never hand a spreadsheet or a script an "inf" or a
// broken object. Empty when it is; else where and why it is not.
std::string json_fault(std::string_view text);
