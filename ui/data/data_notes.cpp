#include "ui/data/data_notes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString installed_document(const QString& name) {
    // <prefix>/share/doc/zavo-calculator beside <prefix>/bin.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/doc/zavo-calculator/" + name);
    const QFileInfo document(path);
    return document.isFile() ? document.canonicalFilePath() : QString();
}
