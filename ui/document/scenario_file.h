#pragma once

#include <QString>
#include <QStringList>

struct farm_policy;

// Scenario files: INI files holding a policy's inputs in the "Settings" section
// and the payment model's assumptions in "Risk", the format the command-line
// tool reads too.

// Loads the file into the policy (meant for one holding its defaults). A file
// that is not a scenario (plain text, a picture, a broken INI file) is refused
// and leaves the policy untouched: false with a sentence for the user when the
// file cannot be read or is not a scenario. Mistakes inside a scenario that
// loads go to `warnings`, one line each; they change nothing that loads.
// An assumption no one can mean keeps its value in `policy.risk` and is warned of.
bool read_scenario_file(farm_policy& policy, const QString& path, QString& error, QStringList& warnings);

// Writes the policy to the file. The new content goes to a temporary file
// beside it that replaces the old one only once it is complete, so a failed
// save leaves the old file as it was. False with a sentence for the user when
// the file was not written; true exactly when it was.
bool write_scenario_file(const farm_policy& policy, const QString& path, QString& error);
