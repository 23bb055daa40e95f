#include "cli/quote_companion.h"

#include "cli/command_handlers.h"
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

quote_pdf_writer quote_writer = nullptr;

// Where the install puts zavo-quote, from the folder zavo is installed in.
constexpr const char* installed_companion = ZAVO_QUOTE_COMPANION_FROM_BINDIR;
constexpr const char* companion_name = "zavo-quote";

} // namespace

void set_quote_pdf_writer(quote_pdf_writer writer) {
    quote_writer = writer;
}

quote_pdf_writer installed_quote_pdf_writer() {
    return quote_writer;
}

int run_quote_companion(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        print_error("cannot write the quote: cannot find the zavo program's own folder: " + error.message());
        return exit_input_error;
    }
    const std::filesystem::path folder = self.parent_path();
    std::filesystem::path companion;
    for (const std::filesystem::path& candidate : {folder / installed_companion, folder / companion_name})
        if (::access(candidate.c_str(), X_OK) == 0) {
            companion = candidate;
            break;
        }
    if (companion.empty()) {
        print_error("cannot write the quote: " + (folder / installed_companion).lexically_normal().string() +
                    " is missing");
        return exit_input_error;
    }
    std::fflush(stdout);
    ::execv(companion.c_str(), argv);
    print_error("cannot write the quote: cannot run " + companion.string() + ": " + std::strerror(errno));
    return exit_input_error;
}
