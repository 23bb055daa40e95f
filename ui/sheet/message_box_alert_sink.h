#pragma once

#include "model/alert_sink.h"

class QWidget;
struct farm_policy;

// Shows each rating-data alert in a message box with one OK button; the
// computation goes on once the user has closed it.
class message_box_alert_sink final : public alert_sink {
public:
    explicit message_box_alert_sink(QWidget* owner) : owner_(owner) {}
    void alert(const std::string& text) override;

private:
    QWidget* owner_;
};

// Routes a policy's alerts to a sink for the guard's lifetime, then gives the
// policy back the sink it had.
class scoped_alert_sink {
public:
    scoped_alert_sink(farm_policy& policy, alert_sink& sink);
    ~scoped_alert_sink();
    scoped_alert_sink(const scoped_alert_sink&) = delete;
    scoped_alert_sink& operator=(const scoped_alert_sink&) = delete;

private:
    farm_policy& policy_;
    alert_sink& previous_;
};
