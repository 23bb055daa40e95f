#include "model/policy_input_check.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "model/prevented_planting.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <charconv>
#include <cmath>

namespace {

// The shortest text that reads back as the value ("1e+300", "-100", "inf").
std::string value_text(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The value a store keeps of it: its "%lf" text read back.
double as_stored(double value) {
    return parse_double_prefix(format_lf(value));
}

// A stored value's name, formed only when the value is refused.
std::string name_text(const char* name) {
    return name;
}
template <typename Name> std::string name_text(const Name& name) {
    return name();
}

class problem_list {
public:
    explicit problem_list(std::vector<input_problem>& out) : out_(out) {}

    template <typename Name> void amount(int crop, const Name& name, double value) {
        check(input_kind::amount, crop, name, value);
    }
    template <typename Name> void share(int crop, const Name& name, double value) {
        check(input_kind::share, crop, name, value);
    }
    template <typename Name> void coverage(int crop, const Name& name, int percent) {
        if (percent < 1 || percent > 100)
            add(crop, name_text(name), std::to_string(percent),
                "is not a coverage level (levels are whole percents: 75 means 75%)");
    }
    template <typename Name>
    void count(int crop, const Name& name, int value, input_kind kind = input_kind::count) {
        if (const std::string why = input_value_problem(kind, value); !why.empty())
            add(crop, name_text(name), std::to_string(value), why);
    }
    template <typename Name> void pp_choice(int crop, const Name& name, int choice) {
        if (choice != pp_standard && choice != pp_plus5 && choice != pp_plus10)
            add(crop, name_text(name), std::to_string(choice),
                "is not a prevented-planting choice (0 standard, 1 plus 5%, 2 plus 10%)");
    }

private:
    template <typename Name> void check(input_kind kind, int crop, const Name& name, double value) {
        if (value >= range_of(kind).minimum && value <= range_of(kind).maximum)
            return; // the good path, as input_value_problem judges it
        if (const std::string why = input_value_problem(kind, value); !why.empty())
            add(crop, name_text(name), value_text(value), why);
    }
    void add(int crop, const std::string& name, const std::string& value, const std::string& why) {
        out_.push_back({crop, name, name + " = " + value + " " + why});
    }
    std::vector<input_problem>& out_;
};

void check_crop(const policy_inputs& policy, int crop, problem_list& problems) {
    const auto numbered = [crop](const char* pattern) { return [=] { return c_format(pattern, crop); }; };
    const auto named = [crop](const char* pattern) {
        return [=] { return c_format(pattern, crop_display_name(crop)); };
    };
    problems.coverage(crop, numbered("Coverage %d"), policy.coverage_level[crop]);
    problems.coverage(crop, numbered("Enterprise Coverage %d"), policy.enterprise_coverage_level[crop]);
    problems.count(crop, named("Sections %s"), policy.sections[crop], input_kind::sections);
    problems.pp_choice(crop, numbered("Prevented Planting Select %d"), policy.pp_select[crop]);
    problems.pp_choice(crop, numbered("Prevented Planting Select Enterprise %d"),
                       policy.pp_select_enterprise[crop]);
    problems.amount(crop, named("Price %s"), policy.price[crop]);
    problems.amount(crop, named("Price Volatility %s"), policy.price_volatility[crop]);
    problems.amount(crop, named("PP Factor Plus5 %s"), policy.pp_factor_plus5[crop]);
    problems.amount(crop, named("PP Factor Plus10 %s"), policy.pp_factor_plus10[crop]);
    int number = 1;
    for (const insurance_unit& unit : policy.units(crop)) {
        const auto unit_name = [crop, number](const char* pattern) {
            return [=] { return c_format(pattern, crop, number); };
        };
        problems.amount(crop, unit_name("APH Rate %d %02d"), unit.aph_rate);
        problems.amount(crop, unit_name("Crop Acres %d %02d"), unit.acres);
        problems.amount(crop, unit_name("APH Yield %d %02d"), unit.aph_yield);
        problems.amount(crop, unit_name("County Yield %d %02d"), unit.county_yield);
        problems.share(crop, unit_name("Crop Share %d %02d"), unit.share);
        problems.amount(crop, unit_name("Written Agreement %d %02d"), unit.written_agreement_rate);
        problems.amount(crop, unit_name("Short Rate %d %02d"), unit.short_rate_factor);
        problems.amount(crop, unit_name("FN or FO %d %02d"), unit.fn_or_fo_factor);
        ++number;
    }
}

} // namespace

std::string input_value_problem(input_kind kind, double value) {
    const input_range range = range_of(kind);
    // Every bound is a number of at most six decimals and rounding to six
    // decimals keeps order, so a value within the range is stored within it:
    // only a value outside it (or NaN) needs the stored form.
    if (value >= range.minimum && value <= range.maximum)
        return {};
    if (!std::isfinite(value))
        return "is not a finite number";
    const double stored = as_stored(value);
    if (stored < range.minimum)
        return "is negative";
    if (stored > range.maximum)
        return "is above " + value_text(range.maximum) +
               (kind == input_kind::sections ? ", more sections than any farm has of one crop in a county"
                                             : "");
    return {};
}

std::vector<input_problem> check_policy_inputs(const policy_inputs& policy) {
    std::vector<input_problem> out;
    problem_list problems(out);
    problems.coverage(0, "Whole Farm Coverage", policy.whole_farm_coverage_level);
    problems.pp_choice(0, "Prevented Planting Select Whole Farm", policy.pp_select_whole_farm);
    for (const int crop : all_crops())
        check_crop(policy, crop, problems);
    return out;
}

std::vector<input_problem> crop_input_problems(const std::vector<input_problem>& problems, int crop_number) {
    std::vector<input_problem> out;
    for (const input_problem& problem : problems)
        if (problem.crop_number == crop_number)
            out.push_back(problem);
    return out;
}

std::vector<input_problem> whole_farm_input_problems(const policy_inputs& inputs, const reference_data& data,
                                                     const std::vector<input_problem>& problems) {
    if (problems.empty())
        return {};
    const crop_questions crops =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));
    std::vector<input_problem> out;
    for (const input_problem& problem : problems)
        if (problem.crop_number == 0 ||
            (is_crop_number(problem.crop_number) && crops.rated[problem.crop_number]))
            out.push_back(problem);
    return out;
}
