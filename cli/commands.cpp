#include "cli/commands.h"

#include "cli/command_handlers.h"

#include <algorithm>
#include <array>

namespace {

// One row per command, in the order of the usage text. The help text's lines
// run from the usage's description column (21).
constexpr std::array command_rows{
    command_row{"crop", argument_kind::crop_number, every_format, no_option,
                "crop page N (1 Corn .. 7 Winter Wheat): rows 1-7 \"k G P T S R\",\n"
                "then its two information lines",
                crop_page_output},
    command_row{"whole-farm", argument_kind::none, every_format, no_option,
                "whole-farm page: eight rows, then the limited line and the status line",
                whole_farm_page_output},
    command_row{"copy crop", argument_kind::crop_number, no_format, no_option,
                "the crop page's Copy text (CR LF line ends)", copy_crop_output},
    command_row{"copy whole-farm", argument_kind::none, no_format, no_option,
                "the whole-farm page's Copy text", copy_whole_farm_output},
    command_row{"test", argument_kind::pattern_pair, no_format, no_option,
                "the Test text for crop patterns FIRST..LAST (1 to 63)", combination_test_output},
    command_row{"acreage-loop", argument_kind::none, no_format, no_option, "the Acreage Loop Test text",
                acreage_loop_output},
    command_row{"b-values", argument_kind::none, no_format, no_option,
                "the B Value Dump text of the scenario's state", b_values_output},
    command_row{"data-check", argument_kind::optional_state, no_format, no_option,
                "summary of the reference data in use; with a state (FIPS code,\n"
                "abbreviation or name), also its B-value column layout",
                data_check_command},
    command_row{"data-export", argument_kind::directory, no_format, no_option,
                "writes the reference data in use into DIR as the three files", data_export_command},
    command_row{"compare", argument_kind::none, every_format, risk_option,
                "every coverage level of every rated crop under each unit structure,\n"
                "and the whole-farm unit at each level: one record a line; --risk adds\n"
                "what each buys (--draws N, --seed S, --budget D, --objective O)",
                comparison_output},
    command_row{"whatif", argument_kind::none, every_format, what_if_option,
                "the comparison's cells in one season: what each pays and leaves per acre\n"
                "at the harvest prices and yields named (--price CROP=PRICE,...,\n"
                "--yield CROP=YIELD,... as 80% of APH or 150 an acre; a crop not named\n"
                "at its entered price and APH yield), and the yields below which it pays",
                what_if_output},
    command_row{"batch", argument_kind::files, every_format, risk_option,
                "each scenario file as it stands: one record per scenario, crop and\n"
                "unit structure; a file that is not a scenario is skipped with its reason;\n"
                "--risk adds what each buys, as for compare",
                batch_command},
    command_row{"quote", argument_kind::none, no_format, pdf_file_option | paper_option,
                "the printed quote as a PDF (--paper letter or a4; Letter by default)", quote_command},
};

// --format is taken by the rows with formats, not set as an option.
static_assert(std::none_of(command_rows.begin(), command_rows.end(),
                           [](const command_row& row) { return (row.options & format_option) != 0; }));

} // namespace

std::span<const command_row> command_table() {
    return command_rows;
}
