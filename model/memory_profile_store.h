#pragma once

#include "model/profile_store.h"

#include <map>
#include <optional>
#include <string>

// A profile store held in memory, for tests and tools. Values are kept as the
// texts a profile would hold, with the kind they were written as, so a test
// can see exactly what was stored or plant any text it likes.
class memory_profile_store final : public profile_store {
public:
    enum class value_kind { integer, string };
    struct stored_value {
        std::string text;
        value_kind kind = value_kind::string;
        bool operator==(const stored_value&) const = default;
    };
    using section_values = std::map<std::string, stored_value>;

    // Integers count only when the whole text (blanks trimmed) is a whole
    // number within 32 bits; anything else gives the default.
    int read_integer(const std::string& section, const std::string& name, int default_value) override;
    void write_integer(const std::string& section, const std::string& name, int value) override;
    std::string read_string(const std::string& section, const std::string& name,
                            const std::string& default_value) override;
    void write_string(const std::string& section, const std::string& name, const std::string& value) override;
    std::optional<std::string> read_text(const std::string& section, const std::string& name) override;

    // --- inspection ---
    std::optional<stored_value> value(const std::string& section, const std::string& name) const;
    std::optional<std::string> raw_text(const std::string& section, const std::string& name) const;
    bool contains(const std::string& section, const std::string& name) const;
    // Every value of a section, ordered by name; empty for an unknown section.
    const section_values& section(const std::string& section) const;
    // Stores a text as it stands, as a hand-edited profile might hold it.
    void set_raw(const std::string& section, const std::string& name, const std::string& text,
                 value_kind kind = value_kind::string);
    void erase(const std::string& section, const std::string& name);

private:
    const stored_value* find(const std::string& section, const std::string& name) const;

    std::map<std::string, section_values> sections_;
};
