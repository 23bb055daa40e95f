/*
 * Collects alert texts with their counts and passes each distinct one, counted, to the target sink
 * when pass_on runs or the batch ends. Built on a policy, it becomes the policy's sink while it
 * lives. If a batch is already in place, it leaves that one as the sink and passes nothing on
 * itself, so alerts raised through the policy gather in the outer batch.
 */
#include "model/alert_batch.h"

#include "model/farm_policy.h"

#include <algorithm>

alert_batch::alert_batch(alert_sink& target) : target_(target) {}

alert_batch::alert_batch(farm_policy& policy)
    : policy_(&policy), target_(*policy.alerts),
      nested_(dynamic_cast<alert_batch*>(policy.alerts) != nullptr) {
    if (!nested_)
        policy_->alerts = this;
}

alert_batch::~alert_batch() {
    if (nested_)
        return;
    // The policy gets its former sink back before the held texts are passed to that same sink.
    if (policy_ != nullptr)
        policy_->alerts = &target_;
    pass_on();
}

void alert_batch::pass_on() {
    if (nested_)
        return;
    for (const auto& [text, count] : texts_)
        target_.alert(counted_alert_text(text, count));
    texts_.clear();
}

void alert_batch::alert(const std::string& text) {
    // A linear search keeps the texts in first-raised order; a text seen before only raises its
    // count.
    const auto seen =
        std::find_if(texts_.begin(), texts_.end(), [&](const auto& entry) { return entry.first == text; });
    if (seen != texts_.end())
        ++seen->second;
    else
        texts_.emplace_back(text, 1);
}

std::string counted_alert_text(const std::string& text, int count) {
    if (count <= 1)
        return text;
    return text + " (occurred " + std::to_string(count) + " times)";
}
