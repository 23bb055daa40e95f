#include "ui/document/scenario_file.h"

#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "text/file_check.h"

bool read_scenario_file(farm_policy& policy, const QString& path, QString& error, QStringList& warnings) {
    if (const std::optional<std::string> problem = scenario_file_problem(path.toStdString())) {
        error = QStringLiteral("The scenario could not be opened: %1.").arg(QString::fromStdString(*problem));
        return false;
    }
    qsettings_profile_store store(path.toStdString(), qsettings_profile_store::ini_access::read);
    if (!store.ok()) {
        error = QStringLiteral("The scenario could not be opened: %1.")
                    .arg(QString::fromStdString(describe_status(store)));
        return false;
    }
    load_scenario(policy, store);
    for (const std::string& warning : scenario_warnings(policy, store.section_values(settings_section)))
        warnings << QString::fromStdString(warning);
    return true;
}

bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error) {
    // QSettings commits the file atomically when it flushes, so a failed save
    // leaves the previous file as it was.
    qsettings_profile_store store(path.toStdString(), qsettings_profile_store::ini_access::replace);
    save_scenario(policy, store);
    if (!store.flush() || !store.ok()) {
        error = QStringLiteral("Cannot write the scenario file %1: %2.")
                    .arg(path, QString::fromStdString(write_problem(path.toStdString())));
        return false;
    }
    return true;
}
