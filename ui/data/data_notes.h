#pragma once

#include <QString>

// A document installed with the program under <prefix>/share/doc/zavo-calculator
// ("data-notes.md", "user-guide.md"); empty when the program runs uninstalled.
QString installed_document(const QString& name);

// The data notes: where the built-in tables come from, the file formats.
inline QString installed_data_notes() {
    return installed_document(QStringLiteral("data-notes.md"));
}
