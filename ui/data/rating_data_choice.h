#pragma once

#include <QString>
#include <QStringList>

class profile_store;
class rating_data_source;

// The rating data chosen in the Rating Data dialog, kept for the next run in a
// section of its own of the per-user settings (the stored inputs' "Settings"
// section is not touched). An empty directory means the built-in tables.
namespace rating_data_choice {

inline constexpr const char* section = "Rating Data";
inline constexpr const char* directory_name = "Directory";

QString remembered_directory(profile_store& settings);
void remember(profile_store& settings, const rating_data_source& source);

// Start-up on the remembered choice. A directory that has gone or no longer
// passes the checks is not used: the source stays on the built-in tables and
// the returned notice says why (empty when there is nothing to say).
QString start_on_remembered(profile_store& settings, rating_data_source& source);

// The faults of a refused directory as the user sees them: a lead line, then
// one fault a line (at most `shown` of them, then how many more).
QString refusal_text(const QString& directory, const QStringList& faults, int shown = 20);

} // namespace rating_data_choice
