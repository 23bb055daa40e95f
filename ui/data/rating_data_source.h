#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

struct reference_data;

// The rating data the desktop program rates with: the built-in tables or the
// three files of a directory, read through the same parser and checks as the
// tool's --data. The main window, every document and the status bar share one
// source; a change is announced once and every open document re-rates.
class rating_data_source : public QObject {
    Q_OBJECT
public:
    explicit rating_data_source(QObject* parent = nullptr);
    ~rating_data_source() override;

    // The data in use. A holder keeps a data set alive across a change.
    const reference_data& data() const { return *data_; }
    std::shared_ptr<const reference_data> shared_data() const { return data_; }

    bool is_builtin() const { return directory_.isEmpty(); }
    // The directory in use; empty for the built-in tables.
    const QString& directory() const { return directory_; }

    // Reads and checks the directory. On faults nothing changes and the faults
    // are returned, one "file:line: field N (name): what" each.
    QStringList use_directory(const QString& directory);
    void use_builtin();

signals:
    void data_changed();

private:
    std::shared_ptr<const reference_data> data_;
    QString directory_;
};
