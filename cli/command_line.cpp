#include "cli/command_line.h"

#include "cli/commands.h"
#include "county/crops.h"

#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

cli_parse_result usage_error(std::string text) {
    return {std::nullopt, std::move(text)};
}

// A whole number within bounds, or nothing.
std::optional<int> number_in(const std::string& text, int lowest, int highest) {
    const std::optional<int> value = parse_whole_int32(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

// An option takes one value: given again, which one was meant is not known.
std::string given_twice(const std::string& option) {
    return option + " is given more than once";
}

// "a", "a and b", "a, b and c" (with `last` "and").
std::string listed(const std::vector<std::string>& items, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 < items.size() ? ", " : " " + std::string(last) + " ";
        text += items[i];
    }
    return text;
}

// The word a command is typed with first: "copy" of "copy crop".
std::string_view first_word(std::string_view name) {
    return name.substr(0, name.find(' '));
}

// The rows of the commands typed with this first word: one command, or the
// commands that go on with another word ("copy crop", "copy whole-farm").
std::vector<const command_row*> rows_typed_with(std::string_view word) {
    std::vector<const command_row*> rows;
    for (const command_row& row : command_table())
        if (first_word(row.name) == word)
            rows.push_back(&row);
    return rows;
}

// Whether the row takes the option: --format by its formats, the others by its bits.
bool takes(const command_row& row, command_option option) {
    if (option == format_option)
        return !row.formats.empty();
    return (row.options & option) != 0;
}

// The first words of the commands whose rows take the option, each once, in
// table order.
std::vector<std::string> commands_taking(command_option option) {
    std::vector<std::string> words;
    for (const command_row& row : command_table()) {
        const std::string word(first_word(row.name));
        if (takes(row, option) && std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
    }
    return words;
}

// The names of the formats of a set, in the order of output_format_names.
std::vector<std::string> format_names(format_set formats) {
    std::vector<std::string> names;
    for (const output_format_name& known : output_format_names)
        if (formats.has(known.format))
            names.emplace_back(known.name);
    return names;
}

// Reads an option's value into the request; the usage error when it is not
// one the commands typed with the command's first word (`rows`) take.
using option_reader = std::optional<std::string> (*)(const std::string& option, const std::string& value,
                                                     const std::vector<const command_row*>& rows,
                                                     cli_request& request);

std::optional<std::string> read_format(const std::string&, const std::string& value,
                                       const std::vector<const command_row*>& rows, cli_request& request) {
    format_set formats;
    for (const command_row* row : rows)
        formats = formats | row->formats;
    const std::optional<output_format> format = output_format_named(value);
    if (!format || !formats.has(*format))
        return "--format must be " + listed(format_names(formats), "or") + ", not \"" + value + "\"";
    request.format = *format;
    return std::nullopt;
}

std::optional<std::string> read_pdf_file(const std::string&, const std::string& value,
                                         const std::vector<const command_row*>&, cli_request& request) {
    request.pdf_file = value;
    return std::nullopt;
}

std::optional<std::string> read_paper(const std::string&, const std::string& value,
                                      const std::vector<const command_row*>&, cli_request& request) {
    if (value != "letter" && value != "a4")
        return "--paper must be letter or a4, not \"" + value + "\"";
    request.a4_paper = value == "a4";
    return std::nullopt;
}

std::optional<std::string> read_risk_value(const std::string& option, const std::string& value,
                                           const std::vector<const command_row*>&, cli_request& request) {
    return read_risk_option(option, value, request.risk);
}

std::optional<std::string> read_what_if_value(const std::string& option, const std::string& value,
                                              const std::vector<const command_row*>&, cli_request& request) {
    return read_what_if_option(option, value, request.what_if);
}

// The options that take a value, by name: the rows that take each, and how
// its value is read.
struct named_option {
    std::string_view name;
    command_option option;
    option_reader read = nullptr;
};
constexpr std::array<named_option, 9> value_options{{{"--format", format_option, read_format},
                                                     {"--pdf", pdf_file_option, read_pdf_file},
                                                     {"--paper", paper_option, read_paper},
                                                     {"--draws", risk_option, read_risk_value},
                                                     {"--seed", risk_option, read_risk_value},
                                                     {"--budget", risk_option, read_risk_value},
                                                     {"--objective", risk_option, read_risk_value},
                                                     {"--price", what_if_option, read_what_if_value},
                                                     {"--yield", what_if_option, read_what_if_value}}};
constexpr named_option risk_flag{"--risk", risk_option};

// "--format applies to crop, whole-farm, compare and batch".
std::string option_applies(const named_option& named) {
    return std::string(named.name) + " applies to " + listed(commands_taking(named.option), "and");
}

// Whether the row takes the option as it was given: --format with a format of
// the row's own.
bool takes_as_given(const command_row& row, command_option option, const cli_request& request) {
    return option == format_option ? row.formats.has(request.format) : takes(row, option);
}

// Reads what the row says the command takes from the words after its name.
std::optional<std::string> read_arguments(const command_row& row, const std::vector<std::string>& arguments,
                                          cli_request& request) {
    const std::string name(row.name);
    switch (row.arguments) {
    case argument_kind::none:
        if (!arguments.empty())
            return name + " takes no arguments";
        return std::nullopt;
    case argument_kind::crop_number: {
        if (arguments.empty())
            return "missing crop number (1 to 7)";
        if (arguments.size() > 1)
            return "too many arguments";
        const std::optional<int> crop = number_in(arguments[0], 1, crop_count);
        if (!crop)
            return "crop number must be 1 to 7, not \"" + arguments[0] + "\"";
        request.crop_number = *crop;
        return std::nullopt;
    }
    case argument_kind::pattern_pair: {
        if (arguments.size() != 2)
            return name + " needs FIRST and LAST patterns (1 to 63)";
        const std::optional<int> first = number_in(arguments[0], 1, 63);
        const std::optional<int> last = number_in(arguments[1], 1, 63);
        if (!first || !last)
            return name + " patterns must be whole numbers 1 to 63";
        request.first_pattern = *first;
        request.last_pattern = *last;
        return std::nullopt;
    }
    case argument_kind::optional_state:
        if (arguments.size() > 1)
            return name + " takes at most one state";
        if (arguments.size() == 1)
            request.state = arguments[0];
        return std::nullopt;
    case argument_kind::directory:
        if (arguments.size() != 1)
            return name + " needs a directory";
        request.export_dir = arguments[0];
        return std::nullopt;
    case argument_kind::files:
        if (arguments.empty())
            return name + " needs one or more scenario files";
        request.batch_files = arguments;
        return std::nullopt;
    }
    return std::nullopt;
}

// The text `words` make, wrapped at `width` columns: the first line starts
// with `first`, the others are indented as far.
std::string wrapped(const std::string& first, const std::string& words, std::size_t width) {
    std::string text = first;
    std::size_t line_start = 0;
    bool line_empty = true;
    for (std::size_t at = 0; at < words.size();) {
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(at, end - at);
        if (!line_empty && text.size() - line_start + 1 + word.size() > width) {
            text += "\n";
            line_start = text.size();
            text += std::string(first.size(), ' ');
            line_empty = true;
        }
        text += (line_empty ? "" : " ") + word;
        line_empty = false;
        at = end + 1;
    }
    return text + "\n";
}

} // namespace

cli_parse_result parse_command_line(const std::vector<std::string>& arguments) {
    cli_request request;
    std::size_t next = 0;
    while (next < arguments.size()) {
        const std::string& option = arguments[next];
        if (option == "--help" || option == "-h")
            return {request, {}};
        if (option == "--version") {
            request.action = cli_action::version;
            return {request, {}};
        }
        if (option != "--data" && option != "--scenario")
            break;
        if (next + 1 >= arguments.size())
            return usage_error(option + " needs a value");
        std::optional<std::string>& value = option == "--data" ? request.data_dir : request.scenario_file;
        if (value)
            return usage_error(given_twice(option));
        value = arguments[next + 1];
        next += 2;
    }
    if (next >= arguments.size())
        return usage_error("no command given");

    std::vector<std::string> words(arguments.begin() + static_cast<std::ptrdiff_t>(next), arguments.end());
    const std::string name = words[0];
    const std::vector<const command_row*> named = rows_typed_with(name);

    // Options after the command, wherever they stand, for the commands whose
    // rows take them.
    unsigned options_given = no_option;
    std::vector<std::string_view> values_given;
    for (std::size_t k = 1; k < words.size();) {
        const std::string& option = words[k];
        if (option == risk_flag.name) {
            if (std::none_of(named.begin(), named.end(),
                             [](const command_row* row) { return takes(*row, risk_option); }))
                return usage_error(option_applies(risk_flag));
            request.risk.on = true;
            options_given |= risk_option;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        const auto value_option = std::find_if(value_options.begin(), value_options.end(),
                                               [&option](const named_option& o) { return o.name == option; });
        if (value_option == value_options.end()) {
            ++k;
            continue;
        }
        if (k + 1 >= words.size())
            return usage_error(option + " needs a value");
        if (std::find(values_given.begin(), values_given.end(), value_option->name) != values_given.end())
            return usage_error(given_twice(option));
        values_given.push_back(value_option->name);
        if (std::none_of(named.begin(), named.end(),
                         [&](const command_row* row) { return takes(*row, value_option->option); }))
            return usage_error(option_applies(*value_option));
        if (const std::optional<std::string> error = value_option->read(option, words[k + 1], named, request))
            return usage_error(*error);
        options_given |= value_option->option;
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(k),
                    words.begin() + static_cast<std::ptrdiff_t>(k) + 2);
    }

    if (name == "--help" || name == "-h" || name == "help") {
        request.action = cli_action::help;
        return {request, {}};
    }
    if (named.empty())
        return usage_error("unknown command \"" + name + "\"");

    // The row: the command of this one word, or of it and the next ("copy
    // crop"); a command of two words that takes nothing ends the line.
    const auto one_word = std::find_if(named.begin(), named.end(),
                                       [&name](const command_row* row) { return row->name == name; });
    const command_row* row = one_word == named.end() ? nullptr : *one_word;
    std::size_t name_words = 1;
    if (!row) {
        std::vector<std::string> choices;
        for (const command_row* candidate : named) {
            choices.push_back("\"" + command_synopsis(*candidate).substr(name.size() + 1) + "\"");
            if (words.size() >= 2 && candidate->name == name + " " + words[1])
                row = candidate;
        }
        if (!row || (row->arguments == argument_kind::none && words.size() > 2))
            return usage_error(name + " needs " + listed(choices, "or"));
        name_words = 2;
    }
    // An option that another command of the same first word takes.
    for (const named_option& option : value_options)
        if ((options_given & option.option) != 0 && !takes_as_given(*row, option.option, request))
            return usage_error(option_applies(option));
    if (takes(*row, pdf_file_option) && (options_given & pdf_file_option) == 0)
        return usage_error(std::string(row->name) + " needs --pdf FILE");
    const risk_request& risk = request.risk;
    const bool risk_value_given = risk.draws || risk.seed || risk.budget || risk.objective;
    if (const std::optional<std::string> error = risk_request_problem(risk, risk_value_given))
        return usage_error(*error);

    const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(name_words), words.end());
    if (const std::optional<std::string> error = read_arguments(*row, rest, request))
        return usage_error(*error);
    request.action = cli_action::command;
    request.command = row;
    return {request, {}};
}

std::string command_synopsis(const command_row& row) {
    std::string synopsis(row.name);
    if (takes(row, pdf_file_option))
        synopsis += " --pdf FILE";
    switch (row.arguments) {
    case argument_kind::none:
        break;
    case argument_kind::crop_number:
        synopsis += " N";
        break;
    case argument_kind::pattern_pair:
        synopsis += " FIRST LAST";
        break;
    case argument_kind::optional_state:
        synopsis += " [STATE]";
        break;
    case argument_kind::directory:
        synopsis += " DIR";
        break;
    case argument_kind::files:
        synopsis += " FILE...";
        break;
    }
    return synopsis;
}

std::string usage_text() {
    constexpr std::size_t description_column = 21;
    constexpr std::size_t width = 90;
    std::string text =
        "usage: zavo [--data DIR] [--scenario FILE] COMMAND [ARGS...]\n"
        "\n"
        "Rates a scenario as the calculator pages would and prints what they show.\n"
        "\n"
        "  --data DIR       reference tables from DIR/counties.tsv, DIR/single_crop_b_values.tsv\n"
        "                   and DIR/whole_farm_b_values.tsv instead of the built-in ones\n"
        "  --scenario FILE  the scenario's [Settings] INI file; without it, the user's stored settings\n"
        "  --version        print the version and exit\n"
        "\n"
        "commands:\n";
    for (const command_row& row : command_table()) {
        std::string line = "  " + command_synopsis(row);
        line.resize(std::max(line.size() + 1, description_column), ' ');
        for (std::size_t at = 0; at <= row.help.size();) {
            std::size_t end = row.help.find('\n', at);
            if (end == std::string_view::npos)
                end = row.help.size();
            text += line + std::string(row.help.substr(at, end - at)) + "\n";
            line.assign(description_column, ' ');
            at = end + 1;
        }
    }
    std::vector<std::string> formats;
    for (const output_format_name& known : output_format_names)
        formats.push_back(std::string(known.name) +
                          (known.note.empty() ? "" : " (" + std::string(known.note) + ")"));
    text +=
        "\n" + wrapped("  --format FORMAT    ",
                       "after " + listed(commands_taking(format_option), "or") + ": " + listed(formats, "or"),
                       width);
    text += "\n"
            "Fields are tab-separated. Rating messages go to stderr, one a line. A figure that needs a\n"
            "table the data lacks is printed as an empty field, with a warning on stderr.\n"
            "Exit status: 0 done, 2 usage error, 1 unreadable scenario or invalid data directory\n"
            "(batch: any file skipped; quote, data-export: a file could not be written), or\n"
            "writing to standard output failed.\n";
    return text;
}
