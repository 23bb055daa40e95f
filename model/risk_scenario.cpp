/*
 * Loads, saves and audits the [Risk] group of a scenario through a profile_store, driven by
 * for_each_risk_value, which names every key and its crop and unit. Loading reads each key into a
 * copy of the assumptions through risk_reader, whose typed reads log parse problems and leave
 * fields alone. It then runs check_risk_assumptions on the whole copy. If that refuses anything,
 * each value is tried alone against the current assumptions and kept only when that single change
 * passes. Saving walks the same enumeration, and unknown_risk_keys compares stored names with it.
 */
#include "model/risk_scenario.h"

#include "model/profile_store.h"
#include "model/risk_keys.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>
#include <optional>

namespace {

// The store has no presence test: a value is absent when two different
// defaults both come back unchanged.
std::optional<std::string> stored_text(profile_store& store, const std::string& name) {
    // The first probe uses "0" as its default, so any other result is real stored text and is
    // returned at once.
    const std::string first = store.read_string(risk_section, name, "0");
    if (first != "0")
        return first;
    // Stored "0": the second probe returns "0", not "1", so first ("0") is returned; absent: both
    // defaults come back unchanged and the result is nullopt.
    if (store.read_string(risk_section, name, "1") == "1")
        return std::nullopt;
    return first;
}

// Reads one stored value into a field, chosen by overload on the field's type. An absent key and a
// refused value both leave the field untouched; only a refusal appends a line to the shared
// problems list. It holds references, so the store and the list must outlive it.
class risk_reader {
public:
    risk_reader(profile_store& store, std::vector<std::string>& problems)
        : store_(store), problems_(problems) {}

    // Any text parse_decimal_number accepts is stored with no range test here; ranges are left to
    // check_risk_assumptions.
    void read(const std::string& key, double& field) {
        const std::optional<std::string> text = stored_text(store_, key);
        if (!text)
            return;
        if (const std::optional<double> value = parse_decimal_number(*text))
            field = *value;
        else
            problems_.push_back(c_format("%s is not a number: \"%s\"", key, *text));
    }
    // Int fields are range-checked here against min_draws..max_draws. A parsed value outside that
    // range is refused like unparsable text, with the range named in the message.
    void read(const std::string& key, int& field) {
        const std::optional<std::string> text = stored_text(store_, key);
        if (!text)
            return;
        const std::optional<int> value = parse_whole_int32(*text);
        if (!value || *value < min_draws || *value > max_draws) {
            problems_.push_back(
                c_format("%s must be a whole number from %d to %d", key, min_draws, max_draws));
            return;
        }
        field = *value;
    }
    // Only a failed parse is reported here; no range is checked beyond what parse_whole_uint64
    // accepts.
    void read(const std::string& key, std::uint64_t& field) {
        const std::optional<std::string> text = stored_text(store_, key);
        if (!text)
            return;
        if (const std::optional<std::uint64_t> value = parse_whole_uint64(*text))
            field = *value;
        else
            problems_.push_back(c_format("%s must be a whole number from 0 to 18446744073709551615", key));
    }

    // On failure parse_yield_history fills `problem`; the key is put in front so the line says
    // which history it came from.
    void read(const std::string& key, yield_history& field) {
        const std::optional<std::string> text = stored_text(store_, key);
        if (!text)
            return;
        std::string problem;
        if (std::optional<yield_history> history = parse_yield_history(*text, problem))
            field = std::move(*history);
        else
            problems_.push_back(key + ": " + problem);
    }

private:
    profile_store& store_;
    std::vector<std::string>& problems_;
};

} // namespace

std::vector<std::string> load_risk_assumptions(profile_store& store, risk_assumptions& assumptions) {
    std::vector<std::string> problems;
    // Working on a copy means a refused set never leaves `assumptions` half overwritten.
    risk_assumptions read = assumptions;
    risk_reader reader(store, problems);
    for_each_risk_value([&](const risk_key& key, int crop, int unit) {
        const std::string name = risk_key_name(key, crop, unit);
        // The member pointer the key carries picks the overload. A key with none of
        // per_crop_number, history, number or count is taken as a seed.
        if (key.per_crop_number)
            reader.read(name, (read.*key.per_crop_number)[crop]);
        else if (key.history_key())
            reader.read(name, risk_history(read, key, crop, unit));
        else if (key.number)
            reader.read(name, read.*key.number);
        else if (key.count)
            reader.read(name, read.*key.count);
        else
            reader.read(name, read.*key.seed_value);
    });

    // Validation runs on the whole candidate, and its refusals join the parse problems in the
    // returned lines.
    const std::vector<std::string> refused = check_risk_assumptions(read);
    problems.insert(problems.end(), refused.begin(), refused.end());
    // Nothing refused: the whole copy replaces assumptions, including fields a parse failure left
    // at their prior values.
    if (refused.empty()) {
        assumptions = read;
        return problems;
    }
    // A value no one can mean keeps its field as it was; the others load.
    for_each_risk_value([&](const risk_key& key, int crop, int unit) {
        // Each try starts from assumptions as already updated by earlier accepted values. So a
        // value that passes only alongside a value later in the enumeration is not kept.
        risk_assumptions single = assumptions;
        if (key.history_key())
            risk_history(single, key, crop, unit) = risk_history(read, key, crop, unit);
        else if (key.count)
            single.*key.count = read.*key.count;
        else if (key.seed_value)
            single.*key.seed_value = read.*key.seed_value;
        else
            set_risk_number(single, key, crop, risk_number(read, key, crop));
        if (check_risk_assumptions(single).empty())
            assumptions = single;
    });
    return problems;
}

// Writes every enumerated value as text: counts through %d, seeds through std::to_string, other
// numbers through format_exact.
void save_risk_assumptions(const risk_assumptions& assumptions, profile_store& store) {
    for_each_risk_value([&](const risk_key& key, int crop, int unit) {
        const std::string name = risk_key_name(key, crop, unit);
        // A file is written whole, so a history left out is one not entered.
        if (key.history_key()) {
            if (const yield_history& history = risk_history(assumptions, key, crop, unit); !history.empty())
                store.write_string(risk_section, name, yield_history_text(history));
        } else if (key.count)
            store.write_string(risk_section, name, c_format("%d", assumptions.*key.count));
        else if (key.seed_value)
            store.write_string(risk_section, name, std::to_string(assumptions.*key.seed_value));
        else
            store.write_string(risk_section, name, format_exact(risk_number(assumptions, key, crop)));
    });
}

// Rebuilds the list of known names on every call and tests each stored name by linear search.
// Lines follow the order of stored_names, and a name stored twice gets a line each time.
std::vector<std::string> unknown_risk_keys(const std::vector<std::string>& stored_names) {
    std::vector<std::string> known;
    for_each_risk_value(
        [&](const risk_key& key, int crop, int unit) { known.push_back(risk_key_name(key, crop, unit)); });
    std::vector<std::string> lines;
    for (const std::string& name : stored_names)
        if (std::find(known.begin(), known.end(), name) == known.end())
            lines.push_back(c_format("[Risk] %s is not a key the program reads; it is ignored", name));
    return lines;
}
