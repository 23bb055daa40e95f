#include "cli/data_check.h"

#include "county/county_lookup.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "text/c_format.h"

namespace {

std::string table_text(const coefficient_table* table) {
    return table ? c_format("%d columns", table->columns) : std::string("absent");
}

} // namespace

std::string data_check_text(const reference_data& data, const std::string& source) {
    std::string text = "reference data: " + source + "\n";
    text += "state\tcounties\twith yields\tsingle-crop B values\twhole-farm B values\n";
    int counties = 0;
    int with_yields = 0;
    int single_crop_tables = 0;
    int whole_farm_states = 0;
    for (const rated_state& state : rated_states()) {
        const int count = county_row_count(data, state.state_fips);
        const int yields = data.counties_with_yields(state.state_fips);
        const coefficient_table* single_crop = data.single_crop_table(state.state_fips);
        const coefficient_table* whole_farm = data.whole_farm_table(state.state_fips);
        c_append(text, "%s\t%d\t%d\t%s\t%s\n", state.name, count, yields, table_text(single_crop),
                 table_text(whole_farm));
        counties += count;
        with_yields += yields;
        single_crop_tables += single_crop ? 1 : 0;
        whole_farm_states += whole_farm ? 1 : 0;
    }
    c_append(text, "total\t%d\t%d\t%d of 16 states\t%d of 16 states\n", counties, with_yields,
             single_crop_tables, whole_farm_states);
    text += "Rates of a state whose B values are absent come out as 0.\n";
    return text;
}
