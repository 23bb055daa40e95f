#pragma once

#include <string>

// Writes text to stdout as it is; writes "zavo: TEXT" and a line end to stderr.
void print(const std::string& text);
void print_error(const std::string& text);

// Flushes and closes stdout, the last thing the tool does. A write to it that
// failed at any point (a full disk, a closed descriptor) is reported with the
// system's reason and turns a successful run's exit status into 1, so a
// truncated output never passes for a whole one.
int finish_standard_output(int status);
