#include "ui/frame/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Draws on a 16 by 16 canvas, kept sharp at twice that resolution.
QIcon drawn_icon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 1.0));
        draw(painter);
    }
    return QIcon(pixmap);
}

void sheet_of_paper(QPainter& painter, const QRectF& rect) {
    painter.setBrush(Qt::white);
    painter.drawRect(rect);
    for (qreal y = rect.top() + 3; y < rect.bottom() - 1; y += 2.5)
        painter.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
}

} // namespace

namespace toolbar_icons {

QIcon cut() {
    return drawn_icon([](QPainter& painter) {
        painter.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
        painter.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(30, 60, 160), 1.4));
        painter.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        painter.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    });
}

QIcon copy() {
    return drawn_icon([](QPainter& painter) {
        sheet_of_paper(painter, QRectF(1.5, 1.5, 8, 10));
        sheet_of_paper(painter, QRectF(6.5, 4.5, 8, 10));
    });
}

QIcon paste() {
    return drawn_icon([](QPainter& painter) {
        painter.setBrush(QColor(190, 140, 70));
        painter.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
        painter.setBrush(QColor(200, 200, 200));
        painter.drawRect(QRectF(4.5, 1.5, 4, 2.5));
        sheet_of_paper(painter, QRectF(7.5, 6.5, 7, 8));
    });
}

QIcon print() {
    return drawn_icon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 1.5, 7, 5));
        painter.setBrush(QColor(190, 190, 190));
        painter.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 10.5, 7, 4));
        painter.setPen(QPen(QColor(40, 160, 40), 1.0));
        painter.drawPoint(QPointF(12.5, 8.5));
    });
}

QIcon show_crops() {
    return drawn_icon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 2.5, 13, 11));
        painter.fillRect(QRectF(2, 3, 12, 2.5), QColor(70, 110, 190));
        for (qreal x : {5.5, 9.5})
            painter.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
        for (qreal y : {5.5, 8.5, 11.0})
            painter.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    });
}

QIcon compare_coverage() {
    return drawn_icon([](QPainter& painter) {
        painter.setBrush(QColor(70, 110, 190));
        painter.drawRect(QRectF(2.5, 8.5, 3, 6));
        painter.setBrush(QColor(40, 160, 40));
        painter.drawRect(QRectF(6.5, 4.5, 3, 10));
        painter.setBrush(QColor(220, 170, 40));
        painter.drawRect(QRectF(10.5, 1.5, 3, 13));
    });
}

} // namespace toolbar_icons
