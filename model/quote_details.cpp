/*
 * Ties the quote_details struct to its field table: it names each stored value, visits the values
 * in table order with per-crop fields expanded for every crop, and reaches a value through the
 * field's member pointer. On top of that it cuts free texts to their character limit, reports
 * choice values outside a field's list, decides what the farmer buys for a crop, and copies the
 * remembered fields to and from a profile_store. A choice is matched by exact text against its
 * field's list; position 0 is the default, and an empty value counts as it.
 */
#include "model/quote_details.h"

#include "model/profile_store.h"
#include "text/c_format.h"

#include <algorithm>

namespace {

// A UTF-8 continuation byte has the pattern 10xxxxxx, so masking the top two bits with 0xc0 leaves
// 0x80 only for those bytes.
bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Where the text's `count`th character starts (its size when it has fewer):
// a character is a byte and the continuation bytes after it, three at most.
std::size_t character_start(const std::string& text, std::size_t count) {
    // Each step passes a lead byte and then up to three continuation bytes, so a run of stray
    // continuation bytes is split into characters of at most four bytes. For example, with "ab"
    // and a count of 5 the loop stops at the text's end and returns 2.
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
        const std::size_t end = std::min(text.size(), at + 4);
        for (++at; at < end && is_continuation(text[at]); ++at) {
        }
    }
    return at;
}

} // namespace

// Only a per-crop key is formatted: the crop's display name replaces its "%s", and every other key
// comes back unchanged.
std::string quote_key_name(const quote_detail_field& field, int crop_number) {
    if (!field.per_crop_key())
        return std::string(field.key);
    std::string name(field.key);
    name.replace(name.find("%s"), 2, crop_display_name(crop_number));
    return name;
}

// A plain field is visited once with crop 0, and a per-crop field once for each crop from
// all_crops(), so callers see the same order the file uses.
void for_each_quote_value(const std::function<void(const quote_detail_field&, int crop_number)>& visit) {
    for (const quote_detail_field& field : quote_detail_fields) {
        if (!field.per_crop_key()) {
            visit(field, 0);
            continue;
        }
        for (const int crop : all_crops())
            visit(field, crop);
    }
}

// The per-crop member's entry is picked when the field has one; otherwise crop_number is ignored.
// The reference points into details, so writes through it change the quote.
std::string& quote_value(quote_details& details, const quote_detail_field& field, int crop_number) {
    return field.per_crop_key() ? (details.*field.per_crop_member)[crop_number] : details.*field.member;
}

const std::string& quote_value(const quote_details& details, const quote_detail_field& field,
                               int crop_number) {
    return field.per_crop_key() ? (details.*field.per_crop_member)[crop_number] : details.*field.member;
}

// Choice fields are skipped, so only the free texts are cut, and each free text in the table is a
// plain member. For a 55-character text with a limit of 50, the 51st character's byte offset comes
// back and the resize keeps 50 characters. Because the cut falls where a character starts, a
// multibyte character is never split.
std::vector<std::string> fit_quote_details(quote_details& details) {
    std::vector<std::string> cut;
    for (const quote_detail_field& field : quote_detail_fields) {
        if (field.choice())
            continue;
        std::string& text = details.*field.member;
        const std::size_t end = character_start(text, field.max_length);
        if (end == text.size())
            continue;
        text.resize(end);
        cut.push_back(
            c_format("[Quote] %s is longer than a line of the quote holds; its first %d characters are kept",
                     field.key, static_cast<int>(field.max_length)));
    }
    return cut;
}

namespace {

// The position of a written choice among its field's values; the first when
// nothing is written, none when the program does not know it.
std::optional<std::size_t> choice_index(const quote_detail_field& field, const std::string& value) {
    // For example, on a no/yes field "Yes" gives 1 and "yes" gives none, because the match is
    // exact text.
    if (value.empty())
        return 0;
    const auto at = std::find(field.choices.begin(), field.choices.end(), value);
    if (at == field.choices.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - field.choices.begin());
}

// The row whose member pointer matches is found and dereferenced, so the member must be one the
// table holds.
const quote_detail_field& field_holding(per_crop<std::string> quote_details::*member) {
    return *std::find_if(quote_detail_fields.begin(), quote_detail_fields.end(),
                         [&](const quote_detail_field& field) { return field.per_crop_member == member; });
}

const quote_detail_field& field_holding(std::string quote_details::*member) {
    return *std::find_if(quote_detail_fields.begin(), quote_detail_fields.end(),
                         [&](const quote_detail_field& field) { return field.member == member; });
}

} // namespace

// Free texts and known choices are skipped. Each remaining value gets a line listing the field's
// known choices, comma-separated ("Units, Enterprise Unit"), and the field's unknown_effect.
std::vector<std::string> unknown_quote_choices(const quote_details& details) {
    std::vector<std::string> lines;
    for_each_quote_value([&](const quote_detail_field& field, int crop) {
        const std::string& value = quote_value(details, field, crop);
        if (!field.choice() || choice_index(field, value))
            return;
        std::string known;
        for (const std::string_view choice : field.choices)
            known += (known.empty() ? "" : ", ") + std::string(choice);
        lines.push_back(
            c_format("[Quote] %s=%s is not a choice the program knows (%s); it is kept as written, "
                     "and %s until it is chosen in Quote Details",
                     quote_key_name(field, crop), value, known, field.unknown_effect));
    });
    return lines;
}

// Position 1 is "Yes"; an empty value gives 0 and an unknown one gives none, so neither prints the
// grid.
bool what_if_grid_printed(const quote_details& details) {
    return choice_index(field_holding(&quote_details::what_if_grid), details.what_if_grid) == 1;
}

std::optional<bought_structure> bought_structure_of(const quote_details& details, int crop_number) {
    // Only crops numbered up to whole_farm_crop_count can be in the whole-farm unit. For them, an
    // unknown whole-farm value gives none even when the crop's own choice is known, while "No" or
    // empty falls through to the crop's choice.
    if (crop_number <= whole_farm_crop_count) {
        const std::optional<std::size_t> whole_farm =
            choice_index(field_holding(&quote_details::whole_farm), details.whole_farm);
        if (!whole_farm)
            return std::nullopt;
        if (*whole_farm == 1)
            return bought_structure::whole_farm;
    }
    const std::optional<std::size_t> own =
        choice_index(field_holding(&quote_details::structure), details.structure[crop_number]);
    if (!own)
        return std::nullopt;
    // Position 0 ("Units", or nothing written) buys units; position 1 buys the enterprise unit.
    return *own == 0 ? bought_structure::units : bought_structure::enterprise_unit;
}

// Only rows marked remembered are written, through their plain member.
void remember_quote_details(const quote_details& details, profile_store& settings) {
    for (const quote_detail_field& field : quote_detail_fields)
        if (field.remembered)
            settings.write_string(quote_section, std::string(field.key), details.*field.member);
}

// An absent value becomes an empty string, replacing whatever details held for that field.
void recall_quote_details(quote_details& details, profile_store& settings) {
    for (const quote_detail_field& field : quote_detail_fields)
        if (field.remembered)
            details.*field.member =
                settings.read_text_as_written(quote_section, std::string(field.key)).value_or("");
}
