#pragma once

#include "model/alert_sink.h"

#include <string>
#include <utility>
#include <vector>

struct farm_policy;

// Holds back alerts for one user action and passes each distinct text on once
// when the action ends, with how often it was raised: a loop that hits the
// same fault hundreds of times shows it once.
class alert_batch final : public alert_sink {
public:
    // Collects for `target` and passes the texts on to it.
    explicit alert_batch(alert_sink& target);
    // Stands in for the policy's own sink while it lives; a batch already in
    // place takes the alerts (nested batches join the outer one).
    explicit alert_batch(farm_policy& policy);
    ~alert_batch() override;
    alert_batch(const alert_batch&) = delete;
    alert_batch& operator=(const alert_batch&) = delete;

    void alert(const std::string& text) override;
    // Passes on what is held now, as the end of the action would, and starts
    // afresh: for output that must follow the alerts raised so far.
    void pass_on();

private:
    farm_policy* policy_ = nullptr;
    alert_sink& target_;
    bool nested_ = false;
    std::vector<std::pair<std::string, int>> texts_; // in first-raised order, with counts
};

// "TEXT" once, "TEXT (occurred N times)" for a repeated alert.
std::string counted_alert_text(const std::string& text, int count);
