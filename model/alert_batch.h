#pragma once

#include "model/alert_sink.h"

#include <string>
#include <utility>
#include <vector>

class farm_policy;

// Holds back a policy's alerts for one user action and passes each distinct
// text on once when the action ends, with how often it was raised: a loop
// that hits the same fault hundreds of times shows it once. Nested batches
// join the outer one.
class alert_batch final : public alert_sink {
public:
    explicit alert_batch(farm_policy& policy);
    ~alert_batch() override;
    alert_batch(const alert_batch&) = delete;
    alert_batch& operator=(const alert_batch&) = delete;

    void alert(const std::string& text) override;

private:
    farm_policy& policy_;
    alert_sink& previous_;
    bool nested_;
    std::vector<std::pair<std::string, int>> texts_; // in first-raised order, with counts
};

// "TEXT" once, "TEXT (occurred N times)" for a repeated alert.
std::string counted_alert_text(const std::string& text, int count);
