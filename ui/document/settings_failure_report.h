#pragma once

class QWidget;

// Tells the user, once per run, that the settings could not be written (a
// full disk, a read-only configuration folder), so the inputs of this run
// will not be there next time. Later failures of the same run stay quiet.
void report_settings_write_failure(QWidget* owner);

// True once the failure was reported in this run; reset starts a new run
// (for tests).
bool settings_write_failure_reported();
void reset_settings_write_failure_report();
