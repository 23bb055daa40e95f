#include "ui/frame/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {
QString key(int k) {
    return QStringLiteral("File%1").arg(k + 1);
}
// One entry per file, however it was named when opened.
QString absolute(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

void recent_files::keep_in(QSettings* settings) {
    settings_ = settings;
    paths_.clear();
    if (!settings_)
        return;
    settings_->beginGroup(group);
    for (int k = 0; k < most; ++k)
        if (const QString path = settings_->value(key(k)).toString();
            !path.isEmpty() && !paths_.contains(path))
            paths_.append(path);
    settings_->endGroup();
}

void recent_files::add(const QString& path) {
    const QString entry = absolute(path);
    paths_.removeAll(entry);
    paths_.prepend(entry);
    while (paths_.size() > most)
        paths_.removeLast();
    save();
}

void recent_files::remove(const QString& path) {
    if (paths_.removeAll(path) > 0)
        save();
}

void recent_files::save() const {
    if (!settings_)
        return;
    settings_->remove(group);
    settings_->beginGroup(group);
    for (int k = 0; k < paths_.size(); ++k)
        settings_->setValue(key(k), paths_[k]);
    settings_->endGroup();
}
