/*
 * Shows alerts as warning boxes titled with the application's display name, and lends a policy
 * another alert sink for a scope.
 */
#include "ui/sheet/message_box_alert_sink.h"

#include "model/farm_policy.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

void message_box_alert_sink::alert(const std::string& text) {
    QMessageBox::warning(owner_, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                         QMessageBox::Ok);
}

scoped_alert_sink::scoped_alert_sink(farm_policy& policy, alert_sink& sink)
    : policy_(policy), previous_(*policy.alerts) {
    policy_.alerts = &sink;
}

scoped_alert_sink::~scoped_alert_sink() {
    policy_.alerts = &previous_;
}
