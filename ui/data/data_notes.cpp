#include "ui/data/data_notes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString installed_data_notes() {
    // Installed as <prefix>/share/doc/zavo-calculator/data-notes.md beside <prefix>/bin.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral("../share/doc/zavo-calculator/data-notes.md"));
    const QFileInfo notes(path);
    return notes.isFile() ? notes.canonicalFilePath() : QString();
}
