#include "ui/sheet/rating_details.h"

#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/whole_farm_page_ids.h"

#include <QWidget>

namespace {
bool shown_ = true;
} // namespace

bool rating_details_shown() {
    return shown_;
}

void set_rating_details_shown(bool shown) {
    shown_ = shown;
}

void show_rating_details(QWidget& root, bool shown) {
    for (const int id :
         {crop_page_ids::copy_button, crop_page_ids::rate_summary_line, crop_page_ids::averages_line,
          whole_farm_page_ids::copy_button, whole_farm_page_ids::status_line,
          whole_farm_page_ids::test_button, whole_farm_page_ids::acreage_loop_test_button,
          whole_farm_page_ids::b_value_dump_button})
        for (QWidget* widget : root.findChildren<QWidget*>(QString::number(id)))
            widget->setVisible(shown);
}
