#pragma once

#include <QString>
#include <QStringList>

class farm_policy;

// Scenario files: INI files holding a policy's inputs in the "Settings" section,
// the format the command-line tool reads too.

// Loads the file into the policy (meant for one holding its defaults). False
// with a sentence for the user when the file cannot be read or is not a
// scenario. Mistakes inside a scenario that loads go to `warnings`, one line
// each; they change nothing that loads.
bool read_scenario_file(farm_policy& policy, const QString& path, QString& error, QStringList& warnings);

// Writes the policy as a fresh file; an existing file is replaced only once
// the new one is complete. False with a sentence for the user on failure.
bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error);
