#include "ui/document/scenario_file.h"

#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "platform/safe_file_write.h"
#include "platform/scenario_reader.h"
#include "text/file_check.h"

#include <QFile>
#include <QTemporaryDir>

bool read_scenario_file(farm_policy& policy, const QString& path, QString& error, QStringList& warnings) {
    scenario_report report;
    if (const std::optional<std::string> problem =
            read_scenario(policy, QFile::encodeName(path).toStdString(), report)) {
        error = QStringLiteral("The scenario could not be opened: %1.").arg(QString::fromStdString(*problem));
        return false;
    }
    for (const std::string& warning : report.warnings)
        warnings << QString::fromStdString(warning);
    for (const std::string& warning : report.risk_refused)
        warnings << QString::fromStdString(warning + "; the value in use is kept");
    return true;
}

bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error) {
    const QString failed = QStringLiteral("Cannot write the scenario file %1: %2. The file was not changed.");
    // The INI text is made in a scratch folder first; only complete content
    // ever reaches the user's file.
    QByteArray content;
    {
        QTemporaryDir scratch;
        if (!scratch.isValid()) {
            error = failed.arg(path, scratch.errorString());
            return false;
        }
        const QString scratch_path = scratch.filePath(QStringLiteral("scenario.ini"));
        {
            qsettings_profile_store store(scratch_path.toStdString(),
                                          qsettings_profile_store::ini_access::replace);
            store.set_keep_every_digit(true);
            save_scenario(policy, store);
            if (!store.flush()) {
                error = failed.arg(path, QStringLiteral("the temporary folder is not writable"));
                return false;
            }
        }
        QFile scratch_file(scratch_path);
        if (!scratch_file.open(QIODevice::ReadOnly)) {
            error = failed.arg(path, scratch_file.errorString());
            return false;
        }
        content = scratch_file.readAll();
    }

    if (const std::optional<std::string> problem =
            write_file_safely(QFile::encodeName(path).toStdString(),
                              std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                              existing_file::replace)) {
        error = failed.arg(path, QString::fromStdString(*problem));
        return false;
    }
    return true;
}
