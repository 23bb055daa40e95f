// The table of commands against what describes the tool: its usage text,
// docs/cli.md, the man page and README.md name every command, and which of
// them take --format.

#include "zavo_run.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/output_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace zavo_test;

std::set<std::string> table_names() {
    std::set<std::string> names;
    for (const command_row& row : command_table())
        names.emplace(row.name);
    return names;
}

std::set<std::string> format_taking_names() {
    std::set<std::string> names;
    for (const command_row& row : command_table())
        if (!row.formats.empty())
            names.emplace(row.name);
    return names;
}

std::vector<std::string> format_names() {
    std::vector<std::string> names;
    for (const output_format_name& known : output_format_names)
        names.emplace_back(known.name);
    return names;
}

// The command a documented entry ("copy crop N", "quote --pdf FILE") is, by
// the longest name of the table it starts with; empty when it is none.
std::string command_of(const std::string& entry) {
    std::string found;
    for (const command_row& row : command_table()) {
        const std::string name(row.name);
        if ((entry == name || entry.starts_with(name + " ")) && name.size() > found.size())
            found = name;
    }
    return found;
}

std::set<std::string> commands_of(const std::vector<std::string>& entries) {
    std::set<std::string> commands;
    for (const std::string& entry : entries)
        commands.insert(command_of(entry));
    return commands;
}

// The texts between backticks, in order.
std::vector<std::string> quoted_code(const std::string& text) {
    std::vector<std::string> code;
    for (std::size_t open = text.find('`'); open != std::string::npos;) {
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string::npos)
            break;
        code.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('`', close + 1);
    }
    return code;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The arguments of a man page macro line (`.BI "copy crop" " N"`), quotes,
// font changes and the escapes of hyphens taken off.
std::vector<std::string> macro_arguments(const std::string& line) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 3, "\\fR") == 0 || line.compare(i, 3, "\\fP") == 0 ||
            line.compare(i, 3, "\\fB") == 0 || line.compare(i, 3, "\\fI") == 0)
            i += 2;
        else if (line.compare(i, 2, "\\-") == 0)
            plain += '-', ++i;
        else
            plain += line[i];
    }
    std::vector<std::string> arguments;
    std::size_t at = plain.find(' '); // after the macro
    while (at != std::string::npos && at < plain.size()) {
        while (at < plain.size() && plain[at] == ' ')
            ++at;
        if (at >= plain.size())
            break;
        const bool quoted = plain[at] == '"';
        const std::size_t start = quoted ? at + 1 : at;
        const std::size_t end = plain.find(quoted ? '"' : ' ', start);
        arguments.push_back(plain.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? end : end + 1;
    }
    return arguments;
}

// The words of the arguments run together: "quote --pdf FILE".
std::string joined_words(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        for (const std::string& word : split(argument, ' '))
            if (!word.empty())
                text += (text.empty() ? "" : " ") + word;
    return text;
}

TEST(ZavoCommandTable, EveryRowHasANameAHelpTextAndAHandler) {
    std::set<std::string> names;
    for (const command_row& row : command_table()) {
        EXPECT_TRUE(names.emplace(row.name).second) << "twice: " << row.name;
        EXPECT_FALSE(row.help.empty()) << row.name;
        EXPECT_FALSE(row.handler.empty()) << row.name;
    }
    EXPECT_FALSE(names.empty());
}

TEST(ZavoCommandTable, TheUsageTextListsEveryCommandAndFormat) {
    workspace space;
    const run_result help = space.run({"--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.out, usage_text());
    const std::vector<std::string> lines = lines_of(help.out);
    for (const command_row& row : command_table()) {
        const std::string start = "  " + command_synopsis(row) + " ";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&start](const std::string& line) {
            return line.starts_with(start);
        })) << start;
    }
    const auto format_line = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("  --format FORMAT ");
    });
    ASSERT_NE(format_line, lines.end());
    const std::string format_text = *format_line + " " + *(format_line + 1);
    for (const std::string& format : format_names())
        EXPECT_NE(format_text.find(format), std::string::npos) << format;
    for (const std::string& name : format_taking_names())
        EXPECT_NE(format_text.find(" " + name), std::string::npos) << name;
}

TEST(ZavoCommandTable, DocsNameEveryCommandAndFormat) {
    const std::vector<std::string> lines = lines_of(read_source_file("docs/cli.md"));
    std::vector<std::string> entries; // the first column of the table under "## Commands"
    std::string format_line;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.starts_with("#"))
            inside = line == "## Commands";
        else if (inside && line.starts_with("| `"))
            entries.push_back(quoted_code(line).at(0));
        else if (inside && line.starts_with("`--format "))
            format_line = line;
    }
    EXPECT_EQ(commands_of(entries), table_names());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), std::string()), 0);

    // "`--format text|csv|json`, given after `compare`, `crop N`, `whole-farm` or `batch`, chooses ..."
    ASSERT_FALSE(format_line.empty());
    const std::vector<std::string> code = quoted_code(format_line);
    EXPECT_EQ(split(code.at(0).substr(std::string("--format ").size()), '|'), format_names());
    const std::size_t after = format_line.find("given after ");
    ASSERT_NE(after, std::string::npos);
    const std::vector<std::string> taking =
        quoted_code(format_line.substr(after, format_line.find(", chooses") - after));
    EXPECT_EQ(commands_of(taking), format_taking_names());
}

TEST(ZavoCommandTable, ManPageNamesEveryCommandAndFormat) {
    const std::vector<std::string> lines = lines_of(read_source_file("packaging/man/zavo.1.in"));
    std::vector<std::string> entries; // the tag of each .TP in COMMANDS
    std::vector<std::string> format_paragraph;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(".SH "))
            inside = lines[i] == ".SH COMMANDS";
        else if (inside && lines[i] == ".TP" && i + 1 < lines.size())
            entries.push_back(joined_words(macro_arguments(lines[i + 1])));
        else if (inside && lines[i].starts_with(".BR \\-\\-format"))
            for (std::size_t k = i; k < lines.size() && lines[k] != ".PP"; ++k)
                format_paragraph.push_back(lines[k]);
    }
    EXPECT_EQ(commands_of(entries), table_names());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), std::string()), 0);

    // .BR \-\-format " text|csv|json" / after / .BR compare ", " crop ", " whole\-farm " or " batch
    ASSERT_FALSE(format_paragraph.empty());
    const std::vector<std::string> first = macro_arguments(format_paragraph[0]);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(split(joined_words({first[1]}), '|'), format_names());
    std::vector<std::string> taking;
    for (std::size_t k = 1; k < format_paragraph.size(); ++k)
        if (format_paragraph[k].starts_with(".BR ")) {
            const std::vector<std::string> arguments = macro_arguments(format_paragraph[k]);
            for (std::size_t a = 0; a < arguments.size(); a += 2) // bold, roman, bold, ...
                taking.push_back(arguments[a]);
        }
    EXPECT_EQ(commands_of(taking), format_taking_names());
}

TEST(ZavoCommandTable, ReadmeNamesEveryCommandAndWhichTakeFormat) {
    // The first paragraph under "## Command-line tool".
    std::vector<std::string> paragraph;
    bool inside = false;
    for (const std::string& line : lines_of(read_source_file("README.md"))) {
        if (line.starts_with("#"))
            inside = line == "## Command-line tool";
        else if (inside && line.empty() && !paragraph.empty())
            break;
        else if (inside && !line.empty())
            paragraph.push_back(line);
    }
    std::set<std::string> named;
    for (const std::string& line : paragraph)
        for (const std::string& command : commands_of(quoted_code(line)))
            named.insert(command);
    named.erase(""); // the synopsis and the options
    EXPECT_EQ(named, table_names());

    // "`--format csv` or `--format json` gives `compare`, `crop N`, `whole-farm` and `batch` in ..."
    const auto format_line = std::find_if(paragraph.begin(), paragraph.end(), [](const std::string& line) {
        return line.starts_with("`--format ");
    });
    ASSERT_NE(format_line, paragraph.end());
    const std::size_t gives = format_line->find(" gives ");
    ASSERT_NE(gives, std::string::npos);
    const std::vector<std::string> known = format_names();
    for (const std::string& option : quoted_code(format_line->substr(0, gives))) {
        ASSERT_TRUE(option.starts_with("--format ")) << option;
        EXPECT_NE(std::find(known.begin(), known.end(), option.substr(std::string("--format ").size())),
                  known.end())
            << option;
    }
    EXPECT_EQ(commands_of(quoted_code(format_line->substr(gives))), format_taking_names());
}

TEST(ZavoCommandTable, UsageErrorsNameTheCommandsAndFormatsOfTheTable) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"compare", "--format", "xml"}, "zavo: --format must be text, csv or json, not \"xml\"\n"},
        {{"copy", "crop", "1", "--format", "csv"},
         "zavo: --format applies to crop, whole-farm, compare, whatif and batch\n"},
        {{"compare", "--format"}, "zavo: --format needs a value\n"},
        {{"crop", "1", "--pdf", "q.pdf"}, "zavo: --pdf applies to quote\n"},
        {{"crop", "1", "--paper", "a4"}, "zavo: --paper applies to quote\n"},
        {{"quote", "--pdf", "q.pdf", "--paper", "a5"}, "zavo: --paper must be letter or a4, not \"a5\"\n"},
        {{"copy"}, "zavo: copy needs \"crop N\" or \"whole-farm\"\n"},
        {{"quote"}, "zavo: quote needs --pdf FILE\n"},
        {{"acreage-loop", "1"}, "zavo: acreage-loop takes no arguments\n"},
        {{"frobnicate"}, "zavo: unknown command \"frobnicate\"\n"},
    };
    workspace space;
    for (const auto& c : cases) {
        const run_result result = space.run(c.arguments);
        EXPECT_EQ(result.exit_status, 2) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + usage_text());
    }
}

} // namespace
