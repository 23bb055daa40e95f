/*
 * Reads and writes a scenario's [Budget] group from one table of three keys: a per-crop limit
 * whose name holds the crop, a whole-farm limit and the objective. Load, save and the unknown-key
 * check each walk that table and switch on the key's kind, so every key is named the same way in
 * all three. A limit is stored as an amount followed by " per acre" or " dollars", and
 * parse_budget_limit reads back what budget_limit_value writes.
 */
#include "model/budget_keys.h"

#include "model/profile_store.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The leading space is part of each word and the amount is whatever comes before it, so "12.5 per
// acre" gives 12.5 per acre.
constexpr std::string_view per_acre_word = " per acre";
constexpr std::string_view dollars_word = " dollars";

const std::array keys{
    budget_key{"%s", budget_key_kind::crop_limit, "Budget", "budget",
               "The most you want to pay for this crop's coverage: dollars per acre or in all.",
               "The producer premium you can spend on the crop: per acre, or in dollars for all its acres "
               "(\"I can spend $2,000 on corn\"). The calculator marks the coverage within it that does best "
               "by the objective, and says in a line why. Leave it at none to mark nothing."},
    budget_key{"Whole Farm", budget_key_kind::farm_limit, "Whole farm budget", "budget_whole_farm",
               "The most you want to pay for a whole-farm unit: dollars per acre or in all.",
               "The producer premium you can spend on a whole-farm unit, per acre of the farm or in dollars. "
               "The calculator marks the whole-farm level within it that does best by the objective."},
    budget_key{"Objective", budget_key_kind::objective, "Best within budget by", "objective",
               "What \"best\" means when the calculator picks coverage within your budget.",
               "The highest revenue in the worst tenth of seasons protects the bad years; the highest "
               "guarantee buys the most coverage; the lowest net cost keeps what you pay above what it is "
               "expected to pay back smallest."},
};

std::optional<std::string> stored_text(profile_store& store, const std::string& name) {
    return store.read_text(budget_section, name);
}

} // namespace

std::span<const budget_key> budget_keys() {
    return keys;
}

const budget_key& budget_key_of(budget_key_kind kind) {
    // The found entry is dereferenced without a check; each of the three kinds has one row in the
    // table, so a match always exists.
    return *std::find_if(keys.begin(), keys.end(),
                         [kind](const budget_key& key) { return key.kind == kind; });
}

std::string budget_key_name(const budget_key& key, int crop_number) {
    std::string name(key.name);
    if (key.kind == budget_key_kind::crop_limit)
        name.replace(name.find("%s"), 2, crop_display_name(crop_number));
    return name;
}

std::string budget_limit_value(const budget_limit& limit) {
    return format_exact(limit.amount) +
           std::string(limit.basis == budget_basis::per_acre ? per_acre_word : dollars_word);
}

std::optional<budget_limit> parse_budget_limit(std::string_view text) {
    for (const auto& [word, basis] :
         {std::pair{per_acre_word, budget_basis::per_acre}, std::pair{dollars_word, budget_basis::dollars}}) {
        // A text no longer than the word has no amount before it, so " dollars" alone is refused.
        // A text ending in neither word is refused too.
        if (text.size() <= word.size() || !text.ends_with(word))
            continue;
        const std::optional<double> amount = parse_decimal_number(text.substr(0, text.size() - word.size()));
        // Once a word matches, the amount alone decides: "0 dollars" or "-3 per acre" is refused
        // rather than tried against the other word.
        if (!amount || *amount <= 0.0)
            return std::nullopt;
        return budget_limit{*amount, basis};
    }
    return std::nullopt;
}

std::vector<std::string> load_budget(profile_store& store, coverage_budget& budget) {
    std::vector<std::string> problems;
    // An absent key leaves the field as it was. A value that cannot be read also leaves it, and
    // adds one line naming the key and the stored text.
    const auto read_limit = [&](const std::string& name, std::optional<budget_limit>& field) {
        const std::optional<std::string> text = stored_text(store, name);
        if (!text)
            return;
        if (const std::optional<budget_limit> limit = parse_budget_limit(*text))
            field = limit;
        else
            problems.push_back(
                c_format("[Budget] %s must be an amount above 0 and \"per acre\" or \"dollars\", not \"%s\"",
                         name, *text));
    };
    for (const budget_key& key : keys)
        switch (key.kind) {
        case budget_key_kind::crop_limit:
            // Each crop has its own key, read into that crop's slot.
            for (const int crop : all_crops())
                read_limit(budget_key_name(key, crop), budget.crop[crop]);
            break;
        case budget_key_kind::farm_limit:
            read_limit(budget_key_name(key), budget.whole_farm);
            break;
        case budget_key_kind::objective:
            // An objective name that is not known keeps the current objective and is reported with
            // the three names budget_objective_named accepts.
            if (const std::optional<std::string> text = stored_text(store, budget_key_name(key))) {
                if (const std::optional<budget_objective> objective = budget_objective_named(*text))
                    budget.objective = *objective;
                else
                    problems.push_back(c_format(
                        "[Budget] Objective must be floor, guarantee or net-cost, not \"%s\"", *text));
            }
            break;
        }
    return problems;
}

void save_budget(const coverage_budget& budget, profile_store& store) {
    // A file is written whole, so a budget left out is one not set.
    for (const budget_key& key : keys)
        switch (key.kind) {
        case budget_key_kind::crop_limit:
            for (const int crop : all_crops())
                if (budget.crop[crop])
                    store.write_string(budget_section, budget_key_name(key, crop),
                                       budget_limit_value(*budget.crop[crop]));
            break;
        case budget_key_kind::farm_limit:
            if (budget.whole_farm)
                store.write_string(budget_section, budget_key_name(key),
                                   budget_limit_value(*budget.whole_farm));
            break;
        case budget_key_kind::objective:
            // The objective is written only when some limit is set or it differs from the default.
            // A scenario with no budget and the default objective therefore gets no [Budget] keys
            // from this function.
            if (budget.any() || budget.objective != coverage_budget{}.objective)
                store.write_string(budget_section, budget_key_name(key),
                                   std::string(budget_objective_key(budget.objective)));
            break;
        }
}

std::vector<std::string> unknown_budget_keys(const std::vector<std::string>& stored_names) {
    std::vector<std::string> known;
    // Known names are spelled out per crop so stored names can be matched as written. Each stored
    // name not among them gives one line, in stored order.
    for (const budget_key& key : keys) {
        if (key.kind == budget_key_kind::crop_limit)
            for (const int crop : all_crops())
                known.push_back(budget_key_name(key, crop));
        else
            known.push_back(budget_key_name(key));
    }
    std::vector<std::string> lines;
    for (const std::string& name : stored_names)
        if (std::find(known.begin(), known.end(), name) == known.end())
            lines.push_back(c_format("[Budget] %s is not a key the program reads; it is ignored", name));
    return lines;
}
