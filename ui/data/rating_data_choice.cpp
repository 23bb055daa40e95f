#include "ui/data/rating_data_choice.h"

#include "model/profile_store.h"
#include "ui/data/rating_data_source.h"

namespace rating_data_choice {

QString remembered_directory(profile_store& settings) {
    return QString::fromStdString(settings.read_string(section, directory_name, std::string()));
}

void remember(profile_store& settings, const rating_data_source& source) {
    settings.write_string(section, directory_name, source.directory().toStdString());
}

QString start_on_remembered(profile_store& settings, rating_data_source& source) {
    const QString directory = remembered_directory(settings);
    if (directory.isEmpty())
        return {};
    const QStringList faults = source.use_directory(directory);
    if (faults.isEmpty())
        return {};
    return refusal_text(directory, faults) +
           "\nThe built-in rating data is in use. File > Rating Data\u2026 chooses another directory.";
}

QString refusal_text(const QString& directory, const QStringList& faults, int shown) {
    QString text = QString("The rating data in %1 cannot be used:\n").arg(directory);
    for (int i = 0; i < faults.size() && i < shown; ++i)
        text += faults[i] + "\n";
    if (faults.size() > shown)
        text += QString("... and %1 more.\n").arg(faults.size() - shown);
    return text;
}

} // namespace rating_data_choice
