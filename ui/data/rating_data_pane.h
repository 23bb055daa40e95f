#pragma once

#include <QLabel>

class rating_data_source;

// Status bar pane naming the rating data in use: "Rating data: built-in", or
// the directory's name with its full path as tooltip.
class rating_data_pane : public QLabel {
    Q_OBJECT
public:
    explicit rating_data_pane(const rating_data_source& source, QWidget* parent = nullptr);

private:
    void show_source();

    const rating_data_source& source_;
};
