#include "ui/data/rating_data_source.h"

#include "county/reference_data.h"
#include "county/reference_parser.h"

#include <QDir>

namespace {

// The built-in tables live as long as the program; the holder must not free them.
std::shared_ptr<const reference_data> builtin_data() {
    return std::shared_ptr<const reference_data>(&builtin_reference_data(), [](const reference_data*) {});
}

QStringList fault_texts(const std::vector<std::string>& errors) {
    QStringList faults;
    for (const std::string& error : errors)
        faults.append(QString::fromStdString(error));
    return faults;
}

} // namespace

rating_data_source::rating_data_source(QObject* parent) : QObject(parent), data_(builtin_data()) {}

rating_data_source::~rating_data_source() = default;

QStringList rating_data_source::use_directory(const QString& directory) {
    const QString path = QDir(directory).absolutePath();
    reference_load_result loaded = load_reference_directory(QDir::toNativeSeparators(path).toStdString());
    if (!loaded.ok())
        return fault_texts(loaded.errors);
    data_ = std::make_shared<const reference_data>(std::move(*loaded.data));
    directory_ = path;
    emit data_changed();
    return {};
}

void rating_data_source::use_builtin() {
    if (is_builtin())
        return;
    data_ = builtin_data();
    directory_.clear();
    emit data_changed();
}
