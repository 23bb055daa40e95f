#include "platform/qsettings_profile_store.h"

#include "platform/ini_text.h"
#include "text/file_check.h"
#include "text/number_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name Qt gives the file `path` names (its bytes, as the system takes them).
QString qt_file_name(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString key_of(const std::string& section, const std::string& name) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// Here the user's store is an INI file, which can be checked before QSettings
// opens it.
constexpr bool user_store_is_a_file = true;
#else
constexpr bool user_store_is_a_file = false;
#endif

// Where QSettings keeps the user's store of the application on such a system.
QString user_settings_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QString::fromLatin1(qsettings_profile_store::organisation_name) + QLatin1Char('/') +
           QString::fromLatin1(qsettings_profile_store::application_name) + QStringLiteral(".conf");
}

// A name beside `path` that nothing holds yet.
std::filesystem::path set_aside_path(const std::string& path) {
    std::error_code ec;
    std::filesystem::path aside = path + ".set-aside";
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = path + ".set-aside-" + std::to_string(n);
    return aside;
}

} // namespace

qsettings_profile_store::qsettings_profile_store(user_access access) {
    if constexpr (!user_store_is_a_file) {
        settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromLatin1(organisation_name),
                                                QString::fromLatin1(application_name));
        // Only the user's own values count, never an organisation-wide or system file.
        settings_->setFallbacksEnabled(false);
        return;
    }
    // Only the user's own file is read, never an organisation-wide or system one.
    QString path = user_settings_path();
    path_ = path.toStdString();
    writable_ = access == user_access::update;
    // QSettings reads the whole file as it opens it: a FIFO would block it for
    // good and a huge file stall it, so such a file is never opened.
    const std::optional<std::string> problem =
        QFileInfo::exists(path) ? bounded_file_problem(path_, max_scenario_file_bytes) : std::nullopt;
    if (problem && access == user_access::read) {
        set_aside_notice_ = "cannot read " + path_ + ": " + *problem +
                            "; the remembered inputs are not used and the defaults apply";
        path.clear();
    } else if (problem) {
        // Renamed, not removed: the file is the user's to look at, and the
        // settings of this run go to a new one.
        const std::filesystem::path aside = set_aside_path(path_);
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        set_aside_notice_ = "cannot read " + path_ + ": " + *problem;
        if (!ec) {
            set_aside_notice_ +=
                "; it was renamed to " + aside.string() + " and the inputs start from their defaults";
        } else {
            set_aside_notice_ += "; it could not be renamed aside (" + ec.message() +
                                 "), so the inputs start from their defaults and are not remembered";
            path.clear();
            writable_ = false;
        }
    }
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

qsettings_profile_store::qsettings_profile_store(const std::string& ini_path, ini_access access) {
    QString path = qt_file_name(ini_path);
    path_ = ini_path;
    if (access == ini_access::read) {
        struct stat info {};
        if (::stat(ini_path.c_str(), &info) != 0)
            open_status_ = store_status::missing;
        // A FIFO or a device would block or flood the reader: such a path is
        // never opened, and the store reads as empty.
        else if (const std::optional<std::string> problem = regular_file_problem(ini_path)) {
            open_status_ = store_status::unreadable;
            open_problem_ = *problem;
        } else if (::access(ini_path.c_str(), R_OK) != 0)
            open_status_ = store_status::unreadable;
        else if (QFile::encodeName(path).toStdString() != ini_path) {
            const file_read_result read = read_regular_file(ini_path, max_scenario_file_bytes);
            copy_ = std::make_unique<QTemporaryFile>();
            if (!read.text) {
                open_status_ = store_status::unreadable;
                open_problem_ = read.problem;
            } else if (!copy_->open() ||
                       copy_->write(read.text->data(), static_cast<qint64>(read.text->size())) !=
                           static_cast<qint64>(read.text->size()) ||
                       !copy_->flush()) {
                open_status_ = store_status::unreadable;
                open_problem_ = copy_->errorString().toStdString();
            } else {
                path = copy_->fileName();
            }
        }
        if (open_status_ != store_status::ok)
            path.clear();
        writable_ = false;
    }
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (access == ini_access::replace)
        settings_->clear();
}

qsettings_profile_store::~qsettings_profile_store() {
    settings_.reset(); // before its copy goes
}

qsettings_profile_store::store_status qsettings_profile_store::status() const {
    if (open_status_ != store_status::ok)
        return open_status_;
    switch (settings_->status()) {
    case QSettings::NoError:
        return store_status::ok;
    case QSettings::AccessError:
        return store_status::access_error;
    case QSettings::FormatError:
        return store_status::format_error;
    }
    return store_status::access_error;
}

std::string qsettings_profile_store::location() const {
    return path_.empty() ? settings_->fileName().toStdString() : path_;
}

std::unique_ptr<QSettings> qsettings_profile_store::open_same_store() const {
    if (settings_->format() == QSettings::NativeFormat) {
        auto same = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromLatin1(organisation_name),
                                                QString::fromLatin1(application_name));
        same->setFallbacksEnabled(false);
        return same;
    }
    if (settings_->fileName().isEmpty())
        return nullptr;
    return std::make_unique<QSettings>(settings_->fileName(), settings_->format());
}

std::vector<stored_value> qsettings_profile_store::section_values(const std::string& section) const {
    std::vector<stored_value> values;
    settings_->beginGroup(QString::fromStdString(section));
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& key : keys) {
        const std::string name = key.toStdString();
        values.push_back({name, raw_text(section, name).value_or("")});
    }
    return values;
}

std::vector<std::string> qsettings_profile_store::group_names() const {
    std::vector<std::string> names;
    for (const QString& group : settings_->childGroups())
        names.push_back(group.toStdString());
    return names;
}

std::vector<std::string> qsettings_profile_store::ungrouped_names() const {
    std::vector<std::string> names;
    for (const QString& key : settings_->childKeys())
        names.push_back(key.toStdString());
    return names;
}

bool qsettings_profile_store::flush() {
    settings_->sync();
    return ok();
}

namespace {

std::optional<std::string> text_of(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    // An INI value with commas comes back as a list; the stored text is the
    // list joined again, so "1,5" reads as 1 and is not lost.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

// A name QSettings reads as a plain key of the section, not a path into a group.
bool is_plain_key(const std::string& text) {
    for (const char ch : text)
        if (ch == '/' || ch == '\\')
            return false;
    return !text.empty();
}

} // namespace

const qsettings_profile_store::section_texts&
qsettings_profile_store::read_only_section(const std::string& section) const {
    const auto found = read_only_sections_.find(section);
    if (found != read_only_sections_.end())
        return found->second;
    section_texts texts;
    settings_->beginGroup(QString::fromStdString(section));
    for (const QString& key : settings_->childKeys())
        texts.emplace(key.toStdString(), text_of(settings_->value(key)));
    settings_->endGroup();
    return read_only_sections_.emplace(section, std::move(texts)).first->second;
}

std::optional<std::string> qsettings_profile_store::raw_text(const std::string& section,
                                                             const std::string& name) const {
    if (!writable_ && is_plain_key(section) && is_plain_key(name)) {
        const section_texts& texts = read_only_section(section);
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : found->second;
    }
    return text_of(settings_->value(key_of(section, name)));
}

int qsettings_profile_store::read_integer(const std::string& section, const std::string& name,
                                          int default_value) {
    const auto text = raw_text(section, name);
    if (!text)
        return default_value;
    return parse_whole_int32(*text).value_or(default_value);
}

void qsettings_profile_store::write_integer(const std::string& section, const std::string& name, int value) {
    if (writable_)
        settings_->setValue(key_of(section, name), value);
}

std::string qsettings_profile_store::read_string(const std::string& section, const std::string& name,
                                                 const std::string& default_value) {
    return raw_text(section, name).value_or(default_value);
}

std::optional<std::string> qsettings_profile_store::read_text(const std::string& section,
                                                              const std::string& name) {
    return raw_text(section, name);
}

std::optional<std::string> qsettings_profile_store::read_text_as_written(const std::string& section,
                                                                         const std::string& name) {
    const std::optional<std::string> read = raw_text(section, name);
    // Only a file read here, and only a value QSettings found: the file is read again for its lines.
    if (writable_ || path_.empty() || !is_plain_key(section) || !read_only_section(section).contains(name))
        return read;
    auto lines = written_lines_.find(section);
    if (lines == written_lines_.end()) {
        const file_read_result file = read_regular_file(path_, max_scenario_file_bytes);
        lines = written_lines_.emplace(section, ini_group_lines(file.text.value_or(""), section)).first;
    }
    const auto written = lines->second.find(name);
    if (written == lines->second.end() || (read && qsettings_ini_form(*read) == written->second))
        return read;
    return written->second;
}

void qsettings_profile_store::write_string(const std::string& section, const std::string& name,
                                           const std::string& value) {
    if (writable_)
        settings_->setValue(key_of(section, name), QString::fromStdString(value));
}

std::string describe_status(const qsettings_profile_store& store) {
    const std::string where = store.location();
    switch (store.status()) {
    case qsettings_profile_store::store_status::ok:
        return {};
    case qsettings_profile_store::store_status::missing:
        return "cannot read " + where + ": No such file or directory";
    case qsettings_profile_store::store_status::unreadable:
        return "cannot read " + where + ": " +
               (store.open_problem().empty() ? std::string("Permission denied") : store.open_problem());
    case qsettings_profile_store::store_status::format_error:
        return "cannot read " + where + ": not a settings file";
    case qsettings_profile_store::store_status::access_error:
        return "cannot access " + where;
    }
    return "cannot access " + where;
}
