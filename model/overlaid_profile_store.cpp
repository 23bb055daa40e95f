#include "model/overlaid_profile_store.h"

#include "text/number_text.h"

const std::string* overlaid_profile_store::overridden(const std::string& section,
                                                      const std::string& name) const {
    for (const value_override& value : overrides_)
        if (value.section == section && value.name == name)
            return &value.text;
    return nullptr;
}

int overlaid_profile_store::read_integer(const std::string& section, const std::string& name,
                                         int default_value) {
    if (const std::string* text = overridden(section, name))
        return parse_whole_int32(*text).value_or(default_value);
    return beneath_.read_integer(section, name, default_value);
}

std::string overlaid_profile_store::read_string(const std::string& section, const std::string& name,
                                                const std::string& default_value) {
    if (const std::string* text = overridden(section, name))
        return *text;
    return beneath_.read_string(section, name, default_value);
}

std::optional<std::string> overlaid_profile_store::read_text(const std::string& section,
                                                             const std::string& name) {
    if (const std::string* text = overridden(section, name))
        return *text;
    return beneath_.read_text(section, name);
}

std::optional<std::string> overlaid_profile_store::read_text_as_written(const std::string& section,
                                                                        const std::string& name) {
    if (const std::string* text = overridden(section, name))
        return *text;
    return beneath_.read_text_as_written(section, name);
}
