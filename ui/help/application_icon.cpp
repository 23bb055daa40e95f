#include "ui/help/application_icon.h"

#include <QString>

QIcon application_icon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/zavo-calculator.png").arg(size), QSize(size, size));
    return icon;
}
