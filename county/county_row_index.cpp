/*
 * Finds the first row of a county code in a state's county list. Each state slot keeps a table of
 * (code, row) pairs sorted by code, built under the mutex on the first lookup and again whenever
 * the list's size changes; a lookup is then a binary search. An out-of-range slot, a code the
 * table lacks, or a row whose code no longer matches falls back to a scan of the list itself.
 */
#include "county/county_row_index.h"

#include "county/reference_data.h"

#include <algorithm>

namespace {

int scan(const std::vector<county_record>& counties, int county_fips) {
    for (std::size_t row = 0; row < counties.size(); ++row)
        if (counties[row].county_fips == county_fips)
            return static_cast<int>(row);
    return -1;
}

} // namespace

// Nothing is copied: the indexes are emptied so this object rebuilds each one on its next lookup,
// under its own mutex.
county_row_index& county_row_index::operator=(const county_row_index& other) {
    if (&other != this) {
        const std::lock_guard lock(mutex_);
        states_ = {};
    }
    return *this;
}

int county_row_index::find(int slot, const std::vector<county_record>& counties, int county_fips) const {
    // No table exists for such a slot, so only the list can answer.
    if (slot < 0 || slot >= rated_state_count)
        return scan(counties, county_fips);
    const std::lock_guard lock(mutex_);
    state_index& index = states_[static_cast<std::size_t>(slot)];
    // A list that went from 3 rows to 4 no longer matches `rows` == 3, so its table is built
    // again.
    if (!index.built || index.rows != counties.size()) {
        index.rows_by_code.clear();
        index.rows_by_code.reserve(counties.size());
        for (std::size_t row = 0; row < counties.size(); ++row)
            index.rows_by_code.emplace_back(counties[row].county_fips, static_cast<int>(row));
        // Stable, so of two rows with one code the first is kept.
        std::stable_sort(index.rows_by_code.begin(), index.rows_by_code.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        index.rows = counties.size();
        index.built = true;
    }
    const auto found = std::lower_bound(index.rows_by_code.begin(), index.rows_by_code.end(), county_fips,
                                        [](const auto& entry, int code) { return entry.first < code; });
    // For codes {1, 3, 5}, a search for 5 lands on (5, row) and is returned only if that row still
    // holds 5; a search for 4 lands on 5 and is refused.
    if (found != index.rows_by_code.end() && found->first == county_fips &&
        counties[static_cast<std::size_t>(found->second)].county_fips == county_fips)
        return found->second;
    // Not in the index, or a row changed in place since it was built: the list decides.
    return scan(counties, county_fips);
}
