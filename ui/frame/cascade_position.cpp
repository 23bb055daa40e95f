#include "ui/frame/cascade_position.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

QPoint cascade_position(const QMdiArea& area, const QMdiSubWindow& opening) {
    const QMdiSubWindow* previous = nullptr;
    for (const QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window != &opening && !window->isHidden())
            previous = window;
    if (!previous)
        return {0, 0};
    const int step = qMax(opening.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &opening), 16);
    const QPoint next = previous->pos() + QPoint(step, step);
    const QSize view = area.viewport()->size();
    if (area.isVisible() && (next.x() + 4 * step > view.width() || next.y() + 2 * step > view.height()))
        return {0, 0};
    return next;
}
