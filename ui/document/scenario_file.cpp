#include "ui/document/scenario_file.h"

#include "text/number_text.h"
#include "model/scenario.h"
#include "platform/qsettings_profile_store.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Every scenario names its state; a file without a whole-number state in the
// "Settings" section was not written as one.
bool looks_like_scenario(qsettings_profile_store& store) {
    const std::string absent = "\x01";
    const std::string state = store.read_string("Settings", "State FIPS", absent);
    return state != absent && parse_whole_int32(state).has_value();
}

} // namespace

bool read_scenario_file(farm_policy& policy, const QString& path, QString& error) {
    qsettings_profile_store store(path.toStdString(), qsettings_profile_store::ini_access::read);
    if (!store.ok() && store.status() != qsettings_profile_store::store_status::format_error) {
        error = QStringLiteral("The scenario could not be opened: %1.")
                    .arg(QString::fromStdString(describe_status(store)));
        return false;
    }
    if (!store.ok() || !looks_like_scenario(store)) {
        error =
            QStringLiteral("%1 is not a scenario file of this calculator, so it was not opened.").arg(path);
        return false;
    }
    load_scenario(policy, store);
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

    QSaveFile file(path);
    // Unbuffered, so a full disk fails the write itself: a buffered save file
    // can lose that error in its final flush and commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = failed.arg(path, file.errorString());
        return false;
    }
    if (file.write(content) != content.size()) {
        error = failed.arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = failed.arg(path, file.errorString());
        return false;
    }
    return true;
}
