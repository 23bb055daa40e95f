#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

// How figures are written: tab-separated text, CSV or JSON.
enum class output_format { text, csv, json };

// The names --format takes, in the order the usage and its errors list them;
// `note` is said of the format in brackets after its name in the usage.
struct output_format_name {
    std::string_view name;
    output_format format;
    std::string_view note;
};
inline constexpr std::array<output_format_name, 3> output_format_names{{
    {"text", output_format::text, "tab-separated, the default"},
    {"csv", output_format::csv, ""},
    {"json", output_format::json, ""},
}};

// The format a --format value names ("tsv" is taken for text as well); nothing
// when it names none.
std::optional<output_format> output_format_named(std::string_view name);

// The formats a command takes with --format; empty: it takes no --format.
class format_set {
public:
    constexpr format_set() = default;
    constexpr format_set(std::initializer_list<output_format> formats) {
        for (output_format format : formats)
            bits_ |= bit(format);
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool has(output_format format) const { return (bits_ & bit(format)) != 0; }
    constexpr format_set operator|(format_set other) const {
        format_set both;
        both.bits_ = bits_ | other.bits_;
        return both;
    }

private:
    static constexpr unsigned bit(output_format format) { return 1u << static_cast<unsigned>(format); }
    unsigned bits_ = 0;
};

inline constexpr format_set no_format{};
inline constexpr format_set every_format{output_format::text, output_format::csv, output_format::json};
