#pragma once

#include "model/profile_store.h"

#include <optional>
#include <string>
#include <vector>

// A value that replaces what a store holds under its name, as an option of
// the tool replaces the scenario's value: read in its place, whatever the
// store holds there, even a value no one can mean.
struct value_override {
    std::string section;
    std::string name;
    std::string text;
};

// A store read through its overrides; what it does not override, and every
// write, goes to the store beneath.
class overlaid_profile_store final : public profile_store {
public:
    overlaid_profile_store(profile_store& beneath, std::vector<value_override> overrides)
        : beneath_(beneath), overrides_(std::move(overrides)) {}

    int read_integer(const std::string& section, const std::string& name, int default_value) override;
    void write_integer(const std::string& section, const std::string& name, int value) override {
        beneath_.write_integer(section, name, value);
    }
    std::string read_string(const std::string& section, const std::string& name,
                            const std::string& default_value) override;
    void write_string(const std::string& section, const std::string& name,
                      const std::string& value) override {
        beneath_.write_string(section, name, value);
    }
    std::optional<std::string> read_text(const std::string& section, const std::string& name) override;
    std::optional<std::string> read_text_as_written(const std::string& section,
                                                    const std::string& name) override;
    bool flush() override { return beneath_.flush(); }
    bool keeps_every_digit() const override { return beneath_.keeps_every_digit(); }

private:
    const std::string* overridden(const std::string& section, const std::string& name) const;

    profile_store& beneath_;
    std::vector<value_override> overrides_;
};
