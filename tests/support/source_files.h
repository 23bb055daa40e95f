#pragma once

// Files of the source tree that tests read: the supplied data tables.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace test_source {

// The bytes of a file below data/ of the source tree; empty when it cannot be read.
inline std::string read_data_file(std::string_view name) {
    std::ifstream in(std::string(ZAVO_SOURCE_DIR) + "/data/" + std::string(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace test_source
