#include "ui/document/scenario_file.h"

#include "model/scenario.h"
#include "platform/qsettings_profile_store.h"

bool read_scenario_file(farm_policy& policy, const QString& path, QString& error) {
    qsettings_profile_store store(path.toStdString(), qsettings_profile_store::ini_access::read);
    if (!store.ok()) {
        error = QStringLiteral("The scenario could not be opened: %1.")
                    .arg(QString::fromStdString(describe_status(store)));
        return false;
    }
    load_scenario(policy, store);
    return true;
}

bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error) {
    // QSettings commits the file atomically when it flushes, so a failed save
    // leaves the previous file as it was.
    qsettings_profile_store store(path.toStdString(), qsettings_profile_store::ini_access::replace);
    save_scenario(policy, store);
    if (!store.flush() || !store.ok()) {
        error = QStringLiteral("Cannot write the scenario file %1.").arg(path);
        return false;
    }
    return true;
}
