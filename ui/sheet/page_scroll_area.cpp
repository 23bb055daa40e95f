#include "ui/sheet/page_scroll_area.h"

page_scroll_area::page_scroll_area(QWidget& page) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(&page);
}

QSize page_scroll_area::sizeHint() const {
    // QScrollArea's own hint is capped at a few dozen lines of text; a page
    // that fits the screen is shown whole.
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}
