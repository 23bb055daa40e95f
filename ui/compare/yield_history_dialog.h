#pragma once

#include "model/yield_history.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// A crop's yield history as a small table of years and yields, one row a
// year, with room to add more; rows pasted from a spreadsheet (year, yield)
// fill it. OK takes it only when every filled row reads as a year and its
// yield; otherwise the dialog says which row is wrong and stays open.
class yield_history_dialog : public QDialog {
    Q_OBJECT
public:
    yield_history_dialog(const QString& crop_name, const yield_history& history, QWidget* parent = nullptr);

    // What the table holds, in year order; valid after accept().
    const yield_history& history() const { return history_; }

    void accept() override;

private:
    void add_row(const QString& year, const QString& yield);
    void paste_rows();

    QTableWidget* table_;
    QLabel* problem_;
    yield_history history_;
};
