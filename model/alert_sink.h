#pragma once

#include <string>

// Where the engine reports a rating-data fault ("Error, invalid x index", ...).
// The desktop app shows a message box with one OK button, the command-line tool
// prints the text, tests record it. The computation always goes on afterwards.
class alert_sink {
public:
    virtual ~alert_sink() = default;
    virtual void alert(const std::string& text) = 0;
};

// Drops every alert; the default of a policy nobody listens to.
class silent_alert_sink final : public alert_sink {
public:
    void alert(const std::string&) override {}
    static silent_alert_sink& instance();
};
