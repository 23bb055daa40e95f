#include "cli/output_format.h"

std::optional<output_format> output_format_named(std::string_view name) {
    if (name == "tsv")
        return output_format::text;
    for (const output_format_name& known : output_format_names)
        if (known.name == name)
            return known.format;
    return std::nullopt;
}
