#pragma once

#include "model/yield_history.h"

#include <vector>

#include <QDialog>

class QLabel;
class QTableWidget;

// A crop's yield histories as a small table, one row a year: the farm's
// yields of the crop, then each unit's where the agent has them, with room
// to add more rows; rows pasted from a spreadsheet (year, yields) fill it.
// OK takes them only when every filled cell reads as a yield of its row's
// year; otherwise the dialog says which row is wrong and stays open.
class yield_history_dialog : public QDialog {
    Q_OBJECT
public:
    // `histories`: the crop's, then each of its units' (unit 1 first).
    yield_history_dialog(const QString& crop_name, const std::vector<yield_history>& histories,
                         QWidget* parent = nullptr);

    // What the table holds, as given to it, each in year order; valid after accept().
    const std::vector<yield_history>& histories() const { return histories_; }

    void accept() override;

private:
    void add_row(const QString& year);
    void paste_rows();
    bool row_empty(int row) const;

    QTableWidget* table_;
    QLabel* problem_;
    std::vector<yield_history> histories_;
};
