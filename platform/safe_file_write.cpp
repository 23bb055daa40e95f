#include "platform/safe_file_write.h"

#include "text/file_check.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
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

} // namespace

std::optional<std::string> write_target_problem(const std::string& path, existing_file rule) {
    if (!QFileInfo::exists(QString::fromStdString(path)))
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
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so a full disk fails the write itself: a buffered save file
    // can lose the error of its last flush and commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    // A write the system cut short reports no error; the next one, of the
    // rest, fails with the reason (a full disk, the file size limit).
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            const std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            return reason;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}
