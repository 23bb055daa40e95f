#include "ui/sheet/child_signals.h"

#include <QWidget>

void disconnect_child_signals(QWidget& receiver) {
    for (QObject* child : receiver.findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, &receiver, nullptr);
    }
}
