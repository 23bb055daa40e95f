#include "ui/document/settings_failure_report.h"

#include "ui/help/app_texts.h"

#include <QMessageBox>

namespace {
bool reported = false;
} // namespace

void report_settings_write_failure(QWidget* owner) {
    if (reported)
        return;
    reported = true;
    QMessageBox::warning(owner, app_texts::application_name,
                         "Your inputs could not be stored for the next run: the settings could not be "
                         "written (the disk may be full or the settings folder read-only).",
                         QMessageBox::Ok);
}

bool settings_write_failure_reported() {
    return reported;
}

void reset_settings_write_failure_report() {
    reported = false;
}
