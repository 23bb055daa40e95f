#pragma once

#include <QString>

class farm_policy;

// Scenario files: INI files holding a policy's inputs in the "Settings" section,
// the format the command-line tool reads too.

// Loads the file into the policy (meant for one holding its defaults). False
// with a sentence for the user when the file cannot be read.
bool read_scenario_file(farm_policy& policy, const QString& path, QString& error);

// Writes the policy as a fresh file; an existing file is replaced only once
// the new one is complete. False with a sentence for the user on failure.
bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error);
