#include "model/memory_profile_store.h"

#include "text/c_format.h"
#include "text/number_text.h"

int memory_profile_store::read_integer(const std::string& section, const std::string& name,
                                       int default_value) {
    const stored_value* v = find(section, name);
    return v ? parse_whole_int32(v->text).value_or(default_value) : default_value;
}

void memory_profile_store::write_integer(const std::string& section, const std::string& name, int value) {
    set_raw(section, name, c_format("%d", value), value_kind::integer);
}

std::string memory_profile_store::read_string(const std::string& section, const std::string& name,
                                              const std::string& default_value) {
    const stored_value* v = find(section, name);
    return v ? v->text : default_value;
}

std::optional<std::string> memory_profile_store::read_text(const std::string& section,
                                                           const std::string& name) {
    return raw_text(section, name);
}

void memory_profile_store::write_string(const std::string& section, const std::string& name,
                                        const std::string& value) {
    set_raw(section, name, value, value_kind::string);
}

const memory_profile_store::stored_value* memory_profile_store::find(const std::string& section,
                                                                     const std::string& name) const {
    const auto s = sections_.find(section);
    if (s == sections_.end())
        return nullptr;
    const auto v = s->second.find(name);
    return v == s->second.end() ? nullptr : &v->second;
}

std::optional<memory_profile_store::stored_value> memory_profile_store::value(const std::string& section,
                                                                              const std::string& name) const {
    const stored_value* v = find(section, name);
    return v ? std::optional<stored_value>(*v) : std::nullopt;
}

std::optional<std::string> memory_profile_store::raw_text(const std::string& section,
                                                          const std::string& name) const {
    const stored_value* v = find(section, name);
    return v ? std::optional<std::string>(v->text) : std::nullopt;
}

bool memory_profile_store::contains(const std::string& section, const std::string& name) const {
    return find(section, name) != nullptr;
}

const memory_profile_store::section_values& memory_profile_store::section(const std::string& section) const {
    static const section_values none;
    const auto s = sections_.find(section);
    return s == sections_.end() ? none : s->second;
}

void memory_profile_store::set_raw(const std::string& section, const std::string& name,
                                   const std::string& text, value_kind kind) {
    sections_[section][name] = stored_value{text, kind};
}

void memory_profile_store::erase(const std::string& section, const std::string& name) {
    const auto s = sections_.find(section);
    if (s != sections_.end())
        s->second.erase(name);
}
