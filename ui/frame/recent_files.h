#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The last scenario files opened or saved, newest first, kept in the
// application's own "Recent File List" group (File1 to File8).
class recent_files {
public:
    static constexpr int most = 8;
    static constexpr const char* group = "Recent File List";

    // Reads the list from `settings`; without settings it lasts this run only.
    void keep_in(QSettings* settings);
    // To the top of the list; the oldest falls off past eight.
    void add(const QString& path);
    void remove(const QString& path);
    const QStringList& paths() const { return paths_; }

private:
    void save() const;

    QSettings* settings_ = nullptr;
    QStringList paths_;
};
