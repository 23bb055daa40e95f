#include "rating/rate.h"

#include "county/county_lookup.h"
#include "model/alert_sink.h"
#include "model/farm_policy.h"
#include "rating/whole_farm_listings.h"

#include <memory>

namespace {

// The working state of a rating: the caller's inputs, read where they are,
// and a derived record to write, started from `start` or afresh with the
// county's reference yields.
struct working_rating : policy_rating {
    working_rating(const policy_inputs& inputs, const policy_derived* start, const reference_data& data,
                   alert_sink& alerts)
        : policy_rating(data, inputs, alerts) {
        if (start != nullptr)
            derived() = *start;
        else
            county_yield = county().county_yield;
    }
};

// A policy of its own for the listings that change inputs as they go.
std::unique_ptr<farm_policy> working_policy(const policy_inputs& inputs, const policy_derived* start,
                                            const reference_data& data, alert_sink& alerts) {
    auto work = std::make_unique<farm_policy>(data, inputs);
    if (start != nullptr)
        work->derived() = *start;
    work->set_alert_sink(&alerts);
    return work;
}

} // namespace

double rate_unit(const policy_inputs& inputs, int crop_number, const insurance_unit& unit,
                 const reference_data& data) {
    return working_rating(inputs, nullptr, data, silent_alert_sink::instance())
        .premium_rate_of_unit(crop_number, unit);
}

rated_value rate_enterprise(const policy_inputs& inputs, int crop_number, const reference_data& data) {
    working_rating work(inputs, nullptr, data, silent_alert_sink::instance());
    const double rate = work.enterprise_premium_rate(crop_number);
    return {rate, work.derived()};
}

rated_value rate_whole_farm_crop(const policy_inputs& inputs, int crop_number, const reference_data& data) {
    working_rating work(inputs, nullptr, data, silent_alert_sink::instance());
    const double rate = work.whole_farm_crop_premium_rate(crop_number);
    return {rate, work.derived()};
}

whole_farm_rating rate_whole_farm_results(const policy_inputs& inputs, const reference_data& data,
                                          alert_sink& alerts) {
    working_rating work(inputs, nullptr, data, alerts);
    whole_farm_results results = work.compute_whole_farm_results();
    return {results, work.derived()};
}

namespace {

crop_page_results rate_crop_page(const policy_inputs& inputs, const policy_derived* start, int crop_number,
                                 const reference_data& data, alert_sink& alerts) {
    working_rating work(inputs, start, data, alerts);
    crop_page_results page = rate_crop_page_in_place(work, crop_number);
    page.derived = work.derived();
    return page;
}

whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const policy_derived* start,
                                        const reference_data& data, alert_sink& alerts) {
    working_rating work(inputs, start, data, alerts);
    whole_farm_page_figures figures = rate_whole_farm_in_place(work);
    figures.derived = work.derived();
    return figures;
}

} // namespace

crop_page_results rate_crop_page(const policy_inputs& inputs, int crop_number, const reference_data& data,
                                 alert_sink& alerts) {
    return rate_crop_page(inputs, nullptr, crop_number, data, alerts);
}

crop_page_results rate_crop_page(const policy_inputs& inputs, const policy_derived& start, int crop_number,
                                 const reference_data& data, alert_sink& alerts) {
    return rate_crop_page(inputs, &start, crop_number, data, alerts);
}

whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const reference_data& data,
                                        alert_sink& alerts) {
    return rate_whole_farm(inputs, nullptr, data, alerts);
}

whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const policy_derived& start,
                                        const reference_data& data, alert_sink& alerts) {
    return rate_whole_farm(inputs, &start, data, alerts);
}

std::string crop_copy_text(const policy_inputs& inputs, int crop_number, const reference_data& data,
                           alert_sink& alerts) {
    std::string text;
    working_rating(inputs, nullptr, data, alerts).single_crop_dump(text, crop_number);
    return text;
}

std::string whole_farm_copy_text(const policy_inputs& inputs, const policy_derived& page,
                                 const reference_data& data, alert_sink& alerts) {
    return whole_farm_copy_text(*working_policy(inputs, &page, data, alerts));
}

std::string combination_test_text(const policy_inputs& inputs, const policy_derived& page, int first_pattern,
                                  int last_pattern, const reference_data& data, alert_sink& alerts) {
    return combination_test_text(*working_policy(inputs, &page, data, alerts), first_pattern, last_pattern);
}

std::string acreage_loop_text(const policy_inputs& inputs, const policy_derived& page,
                              const reference_data& data, alert_sink& alerts) {
    return acreage_loop_text(*working_policy(inputs, &page, data, alerts));
}

std::string b_value_dump_text(const policy_inputs& inputs, const policy_derived& page,
                              const reference_data& data, alert_sink& alerts) {
    return b_value_dump_text(*working_policy(inputs, &page, data, alerts));
}
