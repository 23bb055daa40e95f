#pragma once

#include <map>
#include <string>
#include <string_view>

// The INI text of a scenario file as QSettings writes and reads it, for
// telling the app's own values from hand-written ones that its rules would
// change (a ';' starts a comment, a ',' splits a list, a leading '@' names a
// type, a bare CR ends the line).

// The text QSettings writes for a string value (UTF-8 in and out): quoted when
// it holds ';', ',' or '=' or starts or ends with a space, control characters
// and '"' and '\' escaped, a leading '@' doubled.
std::string qsettings_ini_form(std::string_view value);

// The group's values as the file writes them, by key: the text after the
// first '=' up to the line's end (a line ends at LF; the CR of a CRLF is
// dropped, a CR elsewhere is kept), blanks trimmed. Keys are read as
// QSettings reads them ("Crop%20Year" is "Crop Year"); a key given twice keeps
// its last value.
std::map<std::string, std::string> ini_group_lines(std::string_view file_text, std::string_view group);
