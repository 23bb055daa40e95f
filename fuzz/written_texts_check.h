#pragma once

#include <string>
#include <vector>

// The texts a user wrote or named (quote details, keys and values quoted in
// warnings, file names), written as the tool writes a record's text field and
// its notices: the JSON parses, and each CSV field reads back as the text.
void check_written_texts(const std::vector<std::string>& texts);
