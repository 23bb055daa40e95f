/*
 * Works out which rating data a policy's state and county have, lists what keeps a page's premiums
 * from being rated, and words that list for display. rating_availability_of fills the flags,
 * stopping early for a state that is not rated. missing_for_crop_page and
 * missing_for_whole_farm_page turn the flags into reasons in enum order. missing_data_text words
 * one reason as a clause, and missing_data_line joins the clauses into sentences, then adds a
 * remedy chosen by how many of them loadable accepts.
 */
#include "rating/rating_availability.h"

#include "county/county_lookup.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "text/c_format.h"

// Only the county's yields and the two tables count as loadable. The trailing return covers a
// value outside the listed enumerators.
bool loadable(missing_rating_data what) {
    switch (what) {
    case missing_rating_data::county_yields:
    case missing_rating_data::single_crop_table:
    case missing_rating_data::whole_farm_table:
        return true;
    case missing_rating_data::rated_state:
    case missing_rating_data::county:
    case missing_rating_data::whole_farm_crops:
        return false;
    }
    return false;
}

rating_availability rating_availability_of(const reference_data& data, int state_fips, int county_fips) {
    return rating_availability_of(data, state_fips, county_fips,
                                  lookup_county_values(data, state_fips, county_fips));
}

rating_availability rating_availability_of(const reference_data& data, int state_fips, int county_fips,
                                           const county_values& county) {
    rating_availability availability;
    availability.state_fips = state_fips;
    availability.county_fips = county_fips;
    // For a state that is not rated every other flag stays false, and the tables and county are
    // never looked up.
    availability.rated_state = find_rated_state(state_fips) != nullptr;
    if (!availability.rated_state)
        return availability;
    availability.single_crop_table = data.single_crop_table(state_fips) != nullptr;
    availability.whole_farm_table = data.whole_farm_table(state_fips) != nullptr;
    // county_yields can only become true once the county is found; a single nonzero yield of any
    // crop is enough.
    availability.county = find_county_row(data, state_fips, county_fips) >= 0;
    if (availability.county)
        for (const double yield : county.county_yield)
            if (yield != 0.0)
                availability.county_yields = true;
    return availability;
}

// A missing state, or else a missing county, is returned alone, since the later checks say nothing
// without it. Otherwise county yields come before the single-crop table, in enum order.
std::vector<missing_rating_data> missing_for_crop_page(const rating_availability& availability) {
    if (!availability.rated_state)
        return {missing_rating_data::rated_state};
    if (!availability.county)
        return {missing_rating_data::county};
    std::vector<missing_rating_data> missing;
    if (!availability.county_yields)
        missing.push_back(missing_rating_data::county_yields);
    if (!availability.single_crop_table)
        missing.push_back(missing_rating_data::single_crop_table);
    return missing;
}

std::vector<missing_rating_data> missing_for_whole_farm_page(const rating_availability& availability,
                                                             int whole_farm_crops) {
    // Starts from the crop page's reasons; when that list is a lone state or county reason it is
    // the whole answer.
    std::vector<missing_rating_data> missing = missing_for_crop_page(availability);
    if (!availability.rated_state || !availability.county)
        return missing;
    if (!availability.whole_farm_table)
        missing.push_back(missing_rating_data::whole_farm_table);
    // Without the county's yields no crop is offered: that is the reason, not the count.
    if (availability.county_yields && whole_farm_crops < 2)
        missing.push_back(missing_rating_data::whole_farm_crops);
    return missing;
}

namespace {

// A state's name, or its code when no state has it.
std::string state_text(int state_fips) {
    const std::string_view name = state_name(state_fips);
    return name.empty() ? "state " + std::to_string(state_fips) : std::string(name);
}

} // namespace

std::string missing_data_text(const reference_data& data, const rating_availability& availability,
                              missing_rating_data what) {
    const std::string state = state_text(availability.state_fips);
    switch (what) {
    case missing_rating_data::rated_state:
        // A code that no state has is shown as its number; a named state that is not rated is
        // shown by its name.
        return state_name(availability.state_fips).empty()
                   ? c_format("the calculator does not rate state %d, as no state has that code: premiums "
                              "cannot be rated",
                              availability.state_fips)
                   : c_format("the calculator does not rate %s: premiums cannot be rated", state);
    case missing_rating_data::county:
        return c_format("%s has no county %d in the county table: premiums cannot be rated", state,
                        availability.county_fips);
    case missing_rating_data::whole_farm_crops:
        return std::string(whole_farm_crops_rule) + ": whole-farm premiums cannot be rated";
    case missing_rating_data::county_yields:
        return c_format("no county yields for %s, %s are loaded: premiums cannot be rated",
                        county_name(data, availability.state_fips, availability.county_fips), state);
    case missing_rating_data::single_crop_table:
        return c_format("no single-crop rating table for %s is loaded: premiums cannot be rated", state);
    case missing_rating_data::whole_farm_table: {
        // find_rated_state is null only for a state that is not rated, and then the table's owner
        // falls back to the policy's own state. When a state reads another state's table, the
        // message names both.
        const rated_state* rated = find_rated_state(availability.state_fips);
        const int owner = rated ? rated->whole_farm_table_fips : availability.state_fips;
        if (owner != availability.state_fips)
            return c_format(
                "no whole-farm rating table for %s (it reads %s's) is loaded: whole-farm premiums "
                "cannot be rated",
                state, state_text(owner));
        return c_format("no whole-farm rating table for %s is loaded: whole-farm premiums cannot be rated",
                        state);
    }
    }
    return {};
}

std::string missing_data_line(const reference_data& data, const rating_availability& availability,
                              const std::vector<missing_rating_data>& missing, const std::string& remedy_one,
                              const std::string& remedy_several) {
    if (missing.empty())
        return {};
    std::string line;
    std::size_t remedied = 0;
    for (const missing_rating_data what : missing) {
        std::string sentence = missing_data_text(data, availability, what);
        // Each clause becomes a sentence: an ASCII lowercase first letter is raised to upper case,
        // then ". " follows.
        if (sentence[0] >= 'a' && sentence[0] <= 'z')
            sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
        line += sentence + ". ";
        remedied += loadable(what) ? 1 : 0;
    }
    // With no loadable piece the trailing space after the last full stop is dropped and no remedy
    // follows. Otherwise the remedy comes after that space. E.g. missing county yields and a
    // missing single-crop table are two loadable pieces, so remedy_several is used.
    if (remedied == 0) {
        line.pop_back();
        return line;
    }
    return line + (remedied == 1 ? remedy_one : remedy_several);
}
