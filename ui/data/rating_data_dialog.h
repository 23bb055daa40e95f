#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class profile_store;
class rating_data_source;

// File > Rating Data...: where the data in use comes from and what it holds per
// state (counties, counties with yields, single-crop and whole-farm tables).
// "Choose Directory..." reads a directory through the loader's checks and uses
// it, or refuses it with its faults listed and keeps the data in use; "Use
// Built-in Data" goes back. The choice is remembered for the next run.
class rating_data_dialog : public QDialog {
    Q_OBJECT
public:
    rating_data_dialog(rating_data_source& source, profile_store& settings, QWidget* parent = nullptr);

    // What "Choose Directory..." does once a directory is picked; false when
    // the directory was refused.
    bool choose_directory(const QString& directory);
    void use_builtin();

    QLabel& source_label() const { return *source_label_; }
    // Where the tables in use come from, with a link to the installed data notes.
    QLabel& provenance_label() const { return *provenance_; }
    QTableWidget& state_table() const { return *states_; }
    // The faults of the last refused directory; hidden when there are none.
    QPlainTextEdit& faults_view() const { return *faults_; }

private:
    void on_choose_directory();
    void show_source();

    rating_data_source& source_;
    profile_store& settings_;
    QLabel* source_label_;
    QLabel* provenance_;
    QTableWidget* states_;
    QPlainTextEdit* faults_;
    QPushButton* builtin_button_;
};
