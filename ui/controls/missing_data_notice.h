#pragma once

#include "rating/rating_availability.h"

#include <QLabel>
#include <vector>

struct reference_data;

// The line a page carries when the data in use lacks what its premiums need:
// what is missing and what to do. Hidden while nothing is missing.
class missing_data_notice : public QLabel {
    Q_OBJECT
public:
    explicit missing_data_notice(QWidget* parent = nullptr);

    void show_missing(const reference_data& data, const rating_availability& availability,
                      const std::vector<missing_rating_data>& missing);
};
