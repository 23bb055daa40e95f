#pragma once

#include <QScrollArea>

// Holds one page of the sheet. Asks for the page's whole size, and scrolls
// the page when the sheet has to be smaller than that (a small screen).
class page_scroll_area : public QScrollArea {
    Q_OBJECT
public:
    explicit page_scroll_area(QWidget& page);

    QSize sizeHint() const override;
};
