#include "platform/safe_file_write.h"

#include "text/file_check.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view pdf_signature = "%PDF-";

// Why the file at `path` may not be replaced by a PDF; nullopt when it is
// empty or starts as a PDF does. Opened without blocking: the path may have
// become a FIFO since it was checked.
std::optional<std::string> not_a_pdf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string(std::strerror(errno));
    struct stat info {};
    char head[pdf_signature.size()];
    ssize_t got = -1;
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISREG(info.st_mode) && (got = ::read(fd, head, sizeof head)) < 0)
        error = errno;
    ::close(fd);
    if (error != 0)
        return std::string(std::strerror(error));
    if (!S_ISREG(info.st_mode))
        return std::string("it is no longer a regular file");
    if (info.st_size == 0 || std::string_view(head, static_cast<std::size_t>(got)) == pdf_signature)
        return std::nullopt;
    return std::string("it is not a PDF file (a PDF starts with %PDF-) and is left as it is");
}

// A new file beside `path`, made for this write alone: a name nothing holds
// (O_EXCL), readable by others as the path's new file would be, or private
// until it takes the old file's permissions.
struct temporary_file {
    std::string path;
    int descriptor = -1;
};
std::optional<temporary_file> create_beside(const std::string& path, bool replacing, std::string& problem) {
    static std::mt19937_64 names{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = path + ".";
        for (int k = 0; k < 6; ++k)
            candidate += letters[names() % (sizeof letters - 1)];
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (descriptor >= 0)
            return temporary_file{std::move(candidate), descriptor};
        if (errno != EEXIST)
            break;
    }
    problem = std::strerror(errno);
    return std::nullopt;
}

// Every byte written and on the device; why not otherwise. A write the system
// cut short reports no error; the next one, of the rest, fails with the
// reason (a full disk, the file size limit).
std::optional<std::string> write_whole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return std::string(std::strerror(written < 0 ? errno : EIO));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(descriptor) != 0)
        return std::string(std::strerror(errno));
    return std::nullopt;
}

} // namespace

std::optional<std::string> write_target_problem(const std::string& path, existing_file rule) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    if (std::optional<std::string> problem = regular_file_problem(path))
        return problem;
    if (rule == existing_file::keep)
        return std::string("it already exists and is left as it is");
    if (rule == existing_file::replace_pdf)
        return not_a_pdf(path);
    return std::nullopt;
}

std::optional<std::string> write_file_safely(const std::string& path, std::string_view bytes,
                                             existing_file rule) {
    if (std::optional<std::string> problem = write_target_problem(path, rule))
        return problem;
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    std::string problem;
    const std::optional<temporary_file> file = create_beside(path, replacing, problem);
    if (!file)
        return problem;
    std::optional<std::string> failed = write_whole(file->descriptor, bytes);
    if (!failed && replacing && ::fchmod(file->descriptor, existing.st_mode & 07777) != 0)
        failed = std::strerror(errno);
    if (::close(file->descriptor) != 0 && !failed)
        failed = std::strerror(errno);
    if (!failed && ::rename(file->path.c_str(), path.c_str()) != 0)
        failed = std::strerror(errno);
    if (failed)
        ::unlink(file->path.c_str());
    return failed;
}
