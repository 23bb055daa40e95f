#include "cli/command_line.h"

#include "county/crops.h"

#include "text/number_text.h"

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

} // namespace

cli_parse_result parse_command_line(const std::vector<std::string>& arguments) {
    cli_request request;
    std::size_t next = 0;
    while (next < arguments.size()) {
        const std::string& option = arguments[next];
        if (option == "--help" || option == "-h")
            return {request, {}};
        if (option == "--version") {
            request.command = cli_command::version;
            return {request, {}};
        }
        if (option != "--data" && option != "--scenario")
            break;
        if (next + 1 >= arguments.size())
            return usage_error(option + " needs a value");
        (option == "--data" ? request.data_dir : request.scenario_file) = arguments[next + 1];
        next += 2;
    }
    if (next >= arguments.size())
        return usage_error("no command given");

    std::vector<std::string> words(arguments.begin() + static_cast<std::ptrdiff_t>(next), arguments.end());
    const std::string name = words[0];

    // Options after the command: --format for the commands that print figures,
    // --pdf and --paper for quote.
    bool pdf_given = false;
    for (std::size_t k = 1; k < words.size();) {
        const std::string& option = words[k];
        if (option != "--format" && option != "--pdf" && option != "--paper") {
            ++k;
            continue;
        }
        if (k + 1 >= words.size())
            return usage_error(option + " needs a value");
        const std::string value = words[k + 1];
        if (option == "--format") {
            if (name != "compare" && name != "crop" && name != "whole-farm" && name != "batch")
                return usage_error("--format applies to compare, crop, whole-farm and batch");
            if (value == "text" || value == "tsv")
                request.format = output_format::text;
            else if (value == "csv")
                request.format = output_format::csv;
            else if (value == "json")
                request.format = output_format::json;
            else
                return usage_error("--format must be text, csv or json, not \"" + value + "\"");
        } else if (name != "quote") {
            return usage_error(option + " applies to quote");
        } else if (option == "--pdf") {
            request.pdf_file = value;
            pdf_given = true;
        } else {
            if (value != "letter" && value != "a4")
                return usage_error("--paper must be letter or a4, not \"" + value + "\"");
            request.a4_paper = value == "a4";
        }
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(k),
                    words.begin() + static_cast<std::ptrdiff_t>(k) + 2);
    }
    const auto expect_count = [&words](std::size_t count) { return words.size() == count; };

    if (name == "--help" || name == "-h" || name == "help") {
        request.command = cli_command::help;
        return {request, {}};
    }
    const auto crop_argument = [&](std::size_t at, cli_command command) -> cli_parse_result {
        if (words.size() <= at)
            return usage_error("missing crop number (1 to 7)");
        if (words.size() > at + 1)
            return usage_error("too many arguments");
        const std::optional<int> crop = number_in(words[at], 1, crop_count);
        if (!crop)
            return usage_error("crop number must be 1 to 7, not \"" + words[at] + "\"");
        request.command = command;
        request.crop_number = *crop;
        return {request, {}};
    };
    const auto no_argument = [&](cli_command command) -> cli_parse_result {
        if (!expect_count(1))
            return usage_error(name + " takes no arguments");
        request.command = command;
        return {request, {}};
    };

    if (name == "crop")
        return crop_argument(1, cli_command::crop_page);
    if (name == "whole-farm")
        return no_argument(cli_command::whole_farm_page);
    if (name == "copy") {
        if (words.size() < 2)
            return usage_error("copy needs \"crop N\" or \"whole-farm\"");
        if (words[1] == "crop")
            return crop_argument(2, cli_command::copy_crop);
        if (words[1] == "whole-farm" && expect_count(2)) {
            request.command = cli_command::copy_whole_farm;
            return {request, {}};
        }
        return usage_error("copy needs \"crop N\" or \"whole-farm\"");
    }
    if (name == "test") {
        if (!expect_count(3))
            return usage_error("test needs FIRST and LAST patterns (1 to 63)");
        const std::optional<int> first = number_in(words[1], 1, 63);
        const std::optional<int> last = number_in(words[2], 1, 63);
        if (!first || !last)
            return usage_error("test patterns must be whole numbers 1 to 63");
        request.command = cli_command::combination_test;
        request.first_pattern = *first;
        request.last_pattern = *last;
        return {request, {}};
    }
    if (name == "acreage-loop")
        return no_argument(cli_command::acreage_loop);
    if (name == "b-values")
        return no_argument(cli_command::b_values);
    if (name == "data-check") {
        if (words.size() > 2)
            return usage_error("data-check takes at most one state");
        request.command = cli_command::data_check;
        if (words.size() == 2)
            request.state = words[1];
        return {request, {}};
    }
    if (name == "data-export") {
        if (!expect_count(2))
            return usage_error("data-export needs a directory");
        request.command = cli_command::data_export;
        request.export_dir = words[1];
        return {request, {}};
    }
    if (name == "compare")
        return no_argument(cli_command::compare);
    if (name == "batch") {
        if (words.size() < 2)
            return usage_error("batch needs one or more scenario files");
        request.command = cli_command::batch;
        request.batch_files.assign(words.begin() + 1, words.end());
        return {request, {}};
    }
    if (name == "quote") {
        if (!pdf_given)
            return usage_error("quote needs --pdf FILE");
        return no_argument(cli_command::quote);
    }
    return usage_error("unknown command \"" + name + "\"");
}

std::string usage_text() {
    return "usage: zavo [--data DIR] [--scenario FILE] COMMAND [ARGS...]\n"
           "\n"
           "Rates a scenario as the calculator pages would and prints what they show.\n"
           "\n"
           "  --data DIR       reference tables from DIR/counties.tsv, DIR/single_crop_b_values.tsv\n"
           "                   and DIR/whole_farm_b_values.tsv instead of the built-in ones\n"
           "  --scenario FILE  the scenario's [Settings] INI file; without it, the user's stored settings\n"
           "  --version        print the version and exit\n"
           "\n"
           "commands:\n"
           "  crop N             crop page N (1 Corn .. 7 Winter Wheat): rows 1-7 \"k G P T S R\",\n"
           "                     then its two information lines\n"
           "  whole-farm         whole-farm page: eight rows, then the limited line and the status line\n"
           "  copy crop N        the crop page's Copy text (CR LF line ends)\n"
           "  copy whole-farm    the whole-farm page's Copy text\n"
           "  test FIRST LAST    the Test text for crop patterns FIRST..LAST (1 to 63)\n"
           "  acreage-loop       the Acreage Loop Test text\n"
           "  b-values           the B Value Dump text of the scenario's state\n"
           "  data-check [STATE] summary of the reference data in use; with a state (FIPS code,\n"
           "                     abbreviation or name), also its B-value column layout\n"
           "  data-export DIR    writes the reference data in use into DIR as the three files\n"
           "  compare            every coverage level of every rated crop under each unit structure,\n"
           "                     and the whole-farm unit at each level: one record a line\n"
           "  batch FILE...      each scenario file as it stands: one record per scenario, crop and\n"
           "                     unit structure; a file that cannot be read is reported and skipped\n"
           "  quote --pdf FILE   the printed quote as a PDF (--paper letter or a4; Letter by default)\n"
           "\n"
           "  --format FORMAT    after compare, crop, whole-farm or batch: text (tab-separated, the\n"
           "                     default), csv or json\n"
           "\n"
           "Fields are tab-separated. Rating messages go to stderr, one a line. A figure that needs a\n"
           "table the data lacks is printed as an empty field, with a warning on stderr.\n"
           "Exit status: 0 done, 2 usage error, 1 unreadable scenario or invalid data directory\n"
           "(batch: any scenario that could not be read; quote: the PDF could not be written).\n";
}
