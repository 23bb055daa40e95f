#include "ui/sheet/wait_cursor.h"

#include <QApplication>
#include <QCursor>

wait_cursor::wait_cursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

wait_cursor::~wait_cursor() {
    QApplication::restoreOverrideCursor();
}
