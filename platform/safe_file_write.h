#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a write may do to a file already at its path.
enum class existing_file {
    replace,     // a regular file is replaced (the user chose the name knowing it was there)
    replace_pdf, // only an empty file or a PDF (it starts with "%PDF-") is replaced
    keep,        // nothing is replaced
};

// Paths are the system's bytes, so a name in any encoding is written as given.

// Writes `bytes` to `path` whole or not at all: into a temporary file beside
// it that takes the path's place only once every byte was written and synced,
// so a full disk or a cut-off run leaves what was there as it was. A path that
// holds something other than a regular file (a FIFO, a device, a directory) is
// refused without being opened, so the write never blocks. nullopt when
// written; otherwise why not, in the system's words where it gave them ("No
// space left on device", "is a FIFO, not a regular file").
std::optional<std::string> write_file_safely(const std::string& path, std::string_view bytes,
                                             existing_file rule);

// Why write_file_safely would refuse the path as it stands (what is there,
// not the disk's room); nullopt when it would try. Lets a caller refuse
// before making what it would write.
std::optional<std::string> write_target_problem(const std::string& path, existing_file rule);
