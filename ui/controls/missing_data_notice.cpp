#include "ui/controls/missing_data_notice.h"

missing_data_notice::missing_data_notice(QWidget* parent) : QLabel(parent) {
    setObjectName("missing_data_notice");
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleSheet("color: #a00000;");
    hide();
}

void missing_data_notice::show_missing(const reference_data& data, const rating_availability& availability,
                                       const std::vector<missing_rating_data>& missing) {
    const std::string line =
        missing_data_line(data, availability, missing, "File > Rating Data\u2026 loads one.",
                          "File > Rating Data\u2026 loads them.");
    setText(QString::fromStdString(line));
    setVisible(!line.empty());
}
