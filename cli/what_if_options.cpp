#include "cli/what_if_options.h"

#include "model/policy_inputs.h"
#include "text/number_text.h"

#include <cctype>

namespace {

// Lower case without blanks, hyphens or underscores: "Spring Wheat" and
// "spring-wheat" are one name.
std::string folded(std::string_view name) {
    std::string out;
    for (const char c : name)
        if (c != ' ' && c != '-' && c != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A crop by its number or its name; 0 when it is neither.
int crop_named(const std::string& text) {
    if (const std::optional<int> number = parse_whole_int32(text))
        return is_crop_number(*number) ? *number : 0;
    for (const int crop : all_crops())
        if (folded(crop_display_name(crop)) == folded(text))
            return crop;
    return 0;
}

std::optional<what_if_yield> yield_named(std::string text) {
    what_if_yield yield{what_if_yield::kind::per_acre, 0.0};
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (!text.empty() && text.back() == '%') {
        yield.type = what_if_yield::kind::percent_of_aph;
        text.pop_back();
    }
    const std::optional<double> value = parse_decimal_number(text);
    if (!value || *value < 0.0)
        return std::nullopt;
    yield.value = *value;
    return yield;
}

// "a,b,c" in its parts; an empty text has one empty part.
std::vector<std::string> parts_of(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(',', start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::optional<std::string> read_what_if_option(const std::string& option, const std::string& value,
                                               what_if_request& request) {
    const bool price = option == "--price";
    for (const std::string& part : parts_of(value)) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos)
            return option + " takes CROP=" + (price ? "PRICE" : "YIELD") +
                   ", several separated by commas (corn=" + (price ? "4.20" : "80%") +
                   ",2=" + (price ? "10.50" : "45") + "), not \"" + part + "\"";
        const std::string crop_text = part.substr(0, equals);
        const std::string figure = part.substr(equals + 1);
        const int crop = crop_named(crop_text);
        if (crop == 0)
            return option + ": no crop \"" + crop_text + "\" (give its number, 1 to 7, or its name)";
        const std::string name(crop_display_name(crop));
        if (price ? request.harvest_price[crop].has_value() : request.yield[crop].has_value())
            return option + " names " + name + " more than once";
        if (price) {
            const std::optional<double> harvest_price = parse_decimal_number(figure);
            if (!harvest_price || !(*harvest_price > 0.0))
                return option + ": the harvest price of " + name + " must be a number above 0, not \"" +
                       figure + "\"";
            request.harvest_price[crop] = harvest_price;
        } else {
            const std::optional<what_if_yield> yield = yield_named(figure);
            if (!yield)
                return option + ": the yield of " + name + " must be a percentage of APH (80%) or " +
                       std::string(crop_yield_unit(crop)) + "/acre (150), 0 or more, not \"" + figure + "\"";
            request.yield[crop] = yield;
        }
    }
    return std::nullopt;
}

what_if_season what_if_season_of(const what_if_request& request, const policy_inputs& inputs) {
    what_if_season season = expected_season(inputs);
    for (const int crop : all_crops()) {
        if (request.harvest_price[crop])
            season.crops[crop].harvest_price = *request.harvest_price[crop];
        if (request.yield[crop])
            season.crops[crop].yield = *request.yield[crop];
    }
    return season;
}

std::vector<std::string> unrated_what_if_crops(const what_if_request& request, const per_crop<bool>& rated) {
    std::vector<std::string> problems;
    for (const int crop : all_crops()) {
        if (rated[crop])
            continue;
        const std::string name(crop_display_name(crop));
        if (request.harvest_price[crop])
            problems.push_back("--price names " + name + ", which the scenario does not rate");
        if (request.yield[crop])
            problems.push_back("--yield names " + name + ", which the scenario does not rate");
    }
    return problems;
}
