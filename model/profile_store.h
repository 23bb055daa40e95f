#pragma once

#include <optional>
#include <string>

// The per-user profile store the settings live in: integers and strings in a
// named section. Reading an absent or unreadable value gives the default;
// a failed write shows only in flush().
class profile_store {
public:
    virtual ~profile_store() = default;
    virtual int read_integer(const std::string& section, const std::string& name, int default_value) = 0;
    virtual void write_integer(const std::string& section, const std::string& name, int value) = 0;
    virtual std::string read_string(const std::string& section, const std::string& name,
                                    const std::string& default_value) = 0;
    virtual void write_string(const std::string& section, const std::string& name,
                              const std::string& value) = 0;
    // The stored text of a value, nothing when it is absent. The interface
    // has no presence test: a value is absent when two different defaults
    // both come back unchanged. A store that knows overrides it.
    virtual std::optional<std::string> read_text(const std::string& section, const std::string& name) {
        std::string first = read_string(section, name, "0");
        if (first != "0")
            return first;
        if (read_string(section, name, "1") == "1")
            return std::nullopt;
        return first;
    }
    // A free text (a quote detail) as the user wrote it: a store whose file
    // format would change a hand-written text reads it as it stands.
    virtual std::optional<std::string> read_text_as_written(const std::string& section,
                                                            const std::string& name) {
        return read_text(section, name);
    }
    // Writes out what is pending; false when it could not be written (a full
    // disk, a read-only folder), so the caller can tell the user.
    virtual bool flush() { return true; }
    // Decimals go in with six places ("%lf") unless the store keeps every
    // digit (a scenario file), where they go in as the shortest exact text.
    virtual bool keeps_every_digit() const { return false; }
};
