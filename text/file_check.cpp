/*
 * Uses stat to check that a path names a regular file, and optionally one no larger than a limit.
 * Problems come back as text, and std::nullopt means the path is fine. read_regular_file checks
 * the path first, then opens it and repeats the type and size checks on the open descriptor,
 * reading no more than the size found there. write_problem finds a reason a path cannot be
 * written, from the target's type and access and then its folder's. System failures are reported
 * through strerror(errno).
 */
#include "text/file_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a directory";
    if (S_ISFIFO(mode))
        return "is a FIFO";
    if (S_ISSOCK(mode))
        return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device";
    return "is a special file";
}

std::optional<std::string> mode_problem(const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    return kind_of(info.st_mode) + ", not a regular file";
}

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string size_text(std::uintmax_t bytes) {
    // Whole mebibytes are shown as MiB: 2097152 gives "2 MiB", while 1500000 gives "1500000
    // bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> size_problem(std::uintmax_t size, std::uintmax_t max_bytes) {
    if (size <= max_bytes)
        return std::nullopt;
    return "larger than " + size_text(max_bytes) + " (" + std::to_string(size) + " bytes)";
}

} // namespace

std::optional<std::string> regular_file_problem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::string(std::strerror(errno));
    return mode_problem(info);
}

std::optional<std::string> bounded_file_problem(const std::string& path, std::uintmax_t max_bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::string(std::strerror(errno));
    if (std::optional<std::string> problem = mode_problem(info))
        return problem;
    return size_problem(static_cast<std::uintmax_t>(info.st_size), max_bytes);
}

file_read_result read_regular_file(const std::string& path, std::uintmax_t max_bytes) {
    file_read_result result;
    if (std::optional<std::string> problem = regular_file_problem(path)) {
        result.problem = *problem;
        return result;
    }
    // Opened without blocking: a FIFO put at the path after the check must
    // not hang the open (a regular file reads the same either way).
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const std::unique_ptr<std::FILE, file_closer> file(descriptor < 0 ? nullptr : ::fdopen(descriptor, "rb"));
    if (!file) {
        result.problem = std::strerror(errno);
        // When fdopen fails, the descriptor is not yet owned by a FILE and must be closed here.
        // Once the FILE exists, file_closer closes it.
        if (descriptor >= 0)
            ::close(descriptor);
        return result;
    }
    // The path may have changed between the check and the open.
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) != 0) {
        result.problem = std::strerror(errno);
        return result;
    }
    // fstat judges the file actually opened, not whatever the path now names.
    if (std::optional<std::string> problem = mode_problem(info)) {
        result.problem = *problem;
        return result;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (std::optional<std::string> problem = size_problem(size, max_bytes)) {
        result.problem = *problem;
        return result;
    }
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    // fread reads at most the size found by fstat, and reads fewer bytes if the file shrank.
    const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) {
        result.problem = std::strerror(errno);
        return result;
    }
    // A file that grew while being read is read to its size at the check.
    text.resize(got);
    result.text = std::move(text);
    return result;
}

std::string write_problem(const std::string& path) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists) {
        if (std::optional<std::string> problem = mode_problem(info))
            return *problem;
        // An existing target must be a regular file and must be writable.
        if (::access(path.c_str(), W_OK) != 0)
            return std::strerror(errno);
    }
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // An empty parent path means the current folder.
    const std::string folder = parent.empty() ? std::string(".") : parent;
    // Creating or replacing a file needs write and search permission on its folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::strerror(errno);
    // When no check finds a cause, this general reason is given.
    return "the system refused the write";
}
