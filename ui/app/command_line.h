#pragma once

#include <QStringList>

#include <optional>
#include <string>

// The desktop program's own options, answered before any display is needed:
// --help and --version print to stdout and end the run with 0; an option the
// program does not know ends it with 2 and the usage on stderr. Anything else
// (--data DIR, a scenario file) is left for start-up.
struct command_line_answer {
    int exit_status = 0;
    std::string out; // for stdout
    std::string err; // for stderr
};
std::optional<command_line_answer> answer_command_line(const QStringList& arguments);
