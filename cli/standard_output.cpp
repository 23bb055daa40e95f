#include "cli/standard_output.h"

#include "cli/command_handlers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// The error of the first write to stdout that failed; 0 while none has.
int first_write_error = 0;
} // namespace

void print(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && first_write_error == 0)
        first_write_error = errno != 0 ? errno : EIO;
}

void print_error(const std::string& text) {
    std::fprintf(stderr, "zavo: %s\n", text.c_str());
}

int finish_standard_output(int status) {
    // Buffered output reaches the file only now; a full disk shows here.
    errno = 0;
    if (std::fflush(stdout) != 0 && first_write_error == 0)
        first_write_error = errno != 0 ? errno : EIO;
    if (std::ferror(stdout) && first_write_error == 0)
        first_write_error = EIO;
    errno = 0;
    if (std::fclose(stdout) != 0 && first_write_error == 0)
        first_write_error = errno != 0 ? errno : EIO;
    if (first_write_error == 0)
        return status;
    print_error(std::string("cannot write to standard output: ") + std::strerror(first_write_error));
    return status == exit_done ? exit_input_error : status;
}
