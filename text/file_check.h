#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reading files a user names, which may be anything: a FIFO would block the
// program forever, a device or a huge file would exhaust memory. Only a
// regular file of bounded size is read, and a refusal says why in the
// system's words.

// Why the path is not a regular file that can be read ("No such file or
// directory", "is a FIFO, not a regular file"); nullopt when it is one.
std::optional<std::string> regular_file_problem(const std::string& path);

// Why the path is not a regular file of at most `max_bytes` ("is a FIFO, not
// a regular file", "larger than 1 MiB (117440512 bytes)"); nullopt when it is
// one. Nothing is opened.
std::optional<std::string> bounded_file_problem(const std::string& path, std::uintmax_t max_bytes);

struct file_read_result {
    std::optional<std::string> text; // set when the whole file was read
    std::string problem;             // why not, otherwise
};

// The whole file when it is a regular file of at most `max_bytes`.
file_read_result read_regular_file(const std::string& path, std::uintmax_t max_bytes);

// Why writing the file at `path` failed or would fail, as far as the system
// can tell afterwards ("Permission denied", "is a directory, not a regular
// file"); a general sentence when it cannot tell.
std::string write_problem(const std::string& path);
