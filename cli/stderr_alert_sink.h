#pragma once

#include "model/alert_sink.h"

#include <cstdio>

// The tool's message boxes: each text on its own line of stderr, at once, so
// the order is the order the desktop app would show them in.
class stderr_alert_sink final : public alert_sink {
public:
    void alert(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
};
