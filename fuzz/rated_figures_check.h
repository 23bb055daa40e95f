#pragma once

struct farm_policy;

// How much of what a user can take away is checked; the later ones rate the
// policy many times over, so harnesses run them on a share of their inputs.
enum class output_depth {
    pages,       // every page figure, and the pages' CSV and JSON records
    comparison,  // and the coverage comparison's records, and the Copy, Test and B Value Dump listings
    acreage_loop // and the Acreage Loop listing, which rates each crop at a run of acreages
};

// What a user can take away from the policy's pages, checked: every page
// figure finite and small enough to hold its cents, or left empty; records
// with no non-finite value and JSON that parses; the listings of a page that
// rated without a problem either free of "inf" and "nan" or refused by the
// tool's listing check. The pages rate as a
// document's do, each from the record the one before left.
void check_every_rated_figure(farm_policy& policy, output_depth depth);
