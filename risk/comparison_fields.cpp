#include "risk/comparison_fields.h"

#include "county/crops.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

using view = comparison_cell_view;

table_value number(double value, int places) {
    return table_value::of_number(value, places);
}

table_value optional_number(const std::optional<double>& value, int places) {
    return value ? table_value::of_number(*value, places) : table_value::none();
}

bool whole_farm(const view& c) {
    return c.record->structure == unit_structure::whole_farm;
}

const coverage_premiums* premiums(const view& c) {
    return c.record->cell.premiums ? &*c.record->cell.premiums : nullptr;
}

// A premium figure, empty where the cell has no premiums.
template <typename Read> table_value premium_figure(const view& c, Read read) {
    const coverage_premiums* p = premiums(c);
    return p ? read(*p) : table_value::none();
}

// A payment figure, empty where the cell has none.
template <typename Read> table_value payment_figure(const view& c, Read read) {
    return c.payments ? read(*c.payments) : table_value::none();
}

const std::array fields{
    comparison_field{
        "crop", field_group::place, 0, field_unit::none, "Crop",
        [](const view& c) { return whole_farm(c) ? table_value::none() : number(c.record->crop_number, 0); }},
    comparison_field{"crop_name", field_group::place, 0, field_unit::none, "Crop",
                     [](const view& c) {
                         return table_value::of_text(
                             whole_farm(c) ? std::string("Whole Farm")
                                           : std::string(crop_display_name(c.record->crop_number)));
                     }},
    comparison_field{"structure", field_group::place, 0, field_unit::none, "Unit structure",
                     [](const view& c) {
                         return table_value::of_text(std::string(unit_structure_key(c.record->structure)));
                     }},
    comparison_field{"coverage_level", field_group::place, 0, field_unit::coverage_level, "Coverage\nlevel",
                     [](const view& c) { return number(c.record->coverage_level, 0); }},
    comparison_field{"chosen", field_group::place, 0, field_unit::none, "Chosen",
                     [](const view& c) { return table_value::of_flag(c.record->cell.chosen); }},
    comparison_field{"lowest", field_group::place, 0, field_unit::none, "Lowest",
                     [](const view& c) { return table_value::of_flag(c.record->cell.lowest); }},
    comparison_field{"insured_acres", field_group::premiums, 2, field_unit::acres, "Insured\nacres",
                     [](const view& c) {
                         return c.record->cell.refused ? table_value::none()
                                                       : number(c.record->cell.insured_acres, 2);
                     }},
    comparison_field{"guarantee_per_acre", field_group::premiums, 2, field_unit::dollars_per_acre,
                     "Guarantee",
                     [](const view& c) { return optional_number(c.record->cell.guarantee_per_acre, 2); }},
    comparison_field{"guarantee", field_group::premiums, 0, field_unit::dollars, "Guarantee",
                     [](const view& c) {
                         return c.record->cell.refused ? table_value::none()
                                                       : number(c.record->cell.guarantee, 0);
                     }},
    comparison_field{"premium_per_acre", field_group::premiums, 2, field_unit::dollars_per_acre, "Premium",
                     [](const view& c) {
                         return premium_figure(c, [](const coverage_premiums& p) {
                             return optional_number(p.premium_per_acre, 2);
                         });
                     }},
    comparison_field{"premium", field_group::premiums, 0, field_unit::dollars, "Premium",
                     [](const view& c) {
                         return premium_figure(
                             c, [](const coverage_premiums& p) { return number(p.premium, 0); });
                     }},
    comparison_field{"subsidy_per_acre", field_group::premiums, 2, field_unit::dollars_per_acre, "Subsidy",
                     [](const view& c) {
                         return premium_figure(c, [](const coverage_premiums& p) {
                             return optional_number(p.subsidy_per_acre, 2);
                         });
                     }},
    comparison_field{"subsidy", field_group::premiums, 0, field_unit::dollars, "Subsidy",
                     [](const view& c) {
                         return premium_figure(
                             c, [](const coverage_premiums& p) { return number(p.subsidy, 0); });
                     }},
    comparison_field{"producer_premium_per_acre", field_group::premiums, 2, field_unit::dollars_per_acre,
                     "Producer\npremium",
                     [](const view& c) {
                         return premium_figure(c, [](const coverage_premiums& p) {
                             return optional_number(p.producer_premium_per_acre, 2);
                         });
                     }},
    comparison_field{"producer_premium", field_group::premiums, 0, field_unit::dollars, "Producer\npremium",
                     [](const view& c) {
                         return premium_figure(
                             c, [](const coverage_premiums& p) { return number(p.producer_premium, 0); });
                     }},
    comparison_field{"producer_premium_per_100", field_group::premiums, 2, field_unit::none,
                     "Per $100\nguarantee",
                     [](const view& c) {
                         return premium_figure(c, [](const coverage_premiums& p) {
                             return optional_number(p.producer_premium_per_100, 2);
                         });
                     }},
    comparison_field{"expected_payment_per_acre", field_group::payments, 2, field_unit::dollars_per_acre,
                     "Expected\npayment",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.expected_payment_per_acre, 2);
                         });
                     }},
    comparison_field{"expected_payment", field_group::payments, 2, field_unit::dollars, "Expected\npayment",
                     [](const view& c) {
                         return payment_figure(
                             c, [](const coverage_risk& r) { return number(r.expected_payment, 2); });
                     }},
    comparison_field{"expected_payment_se", field_group::payments, 2, field_unit::dollars, "Standard\nerror",
                     [](const view& c) {
                         return payment_figure(
                             c, [](const coverage_risk& r) { return number(r.expected_payment_se, 2); });
                     }},
    comparison_field{"payment_chance", field_group::payments, 4, field_unit::share, "Chance of\na payment",
                     [](const view& c) {
                         return payment_figure(
                             c, [](const coverage_risk& r) { return number(r.payment_chance, 4); });
                     }},
    comparison_field{"net_cost_per_acre", field_group::payments, 2, field_unit::dollars_per_acre, "Net cost",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.net_cost_per_acre, 2);
                         });
                     }},
    comparison_field{"loss_ratio", field_group::payments, 4, field_unit::ratio, "Loss\nratio",
                     [](const view& c) {
                         return payment_figure(
                             c, [](const coverage_risk& r) { return optional_number(r.loss_ratio, 4); });
                     }},
    comparison_field{"bad_year_revenue_per_acre", field_group::payments, 2, field_unit::dollars_per_acre,
                     "Bad year\nwith coverage",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.bad_year_revenue_per_acre, 2);
                         });
                     }},
    comparison_field{"bad_year_revenue_uninsured_per_acre", field_group::payments, 2,
                     field_unit::dollars_per_acre, "Bad year\nuninsured",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.bad_year_revenue_uninsured_per_acre, 2);
                         });
                     }},
    comparison_field{"worst_tenth_revenue_per_acre", field_group::payments, 2, field_unit::dollars_per_acre,
                     "Worst tenth\nwith coverage",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.worst_tenth_revenue_per_acre, 2);
                         });
                     }},
    comparison_field{"worst_tenth_revenue_uninsured_per_acre", field_group::payments, 2,
                     field_unit::dollars_per_acre, "Worst tenth\nuninsured",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.worst_tenth_revenue_uninsured_per_acre, 2);
                         });
                     }},
    comparison_field{"worst_twentieth_revenue_per_acre", field_group::payments, 2,
                     field_unit::dollars_per_acre, "Worst twentieth\nwith coverage",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.worst_twentieth_revenue_per_acre, 2);
                         });
                     }},
    comparison_field{"worst_twentieth_revenue_uninsured_per_acre", field_group::payments, 2,
                     field_unit::dollars_per_acre, "Worst twentieth\nuninsured",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.worst_twentieth_revenue_uninsured_per_acre, 2);
                         });
                     }},
    comparison_field{"implied_yield_variability", field_group::payments, 4, field_unit::share,
                     "Variability\nthe rates price",
                     [](const view& c) {
                         return payment_figure(c, [](const coverage_risk& r) {
                             return optional_number(r.implied_yield_variability, 4);
                         });
                     }},
    comparison_field{"best_within_budget", field_group::budget, 0, field_unit::none, "Best within\nbudget",
                     [](const view& c) { return table_value::of_flag(c.verdict && c.verdict->best); }},
    comparison_field{"note", field_group::note, 0, field_unit::none, "Note",
                     [](const view& c) { return table_value::of_text(c.record->cell.absent_reason); }},
};

} // namespace

std::span<const comparison_field> comparison_fields() {
    return fields;
}

const comparison_field& comparison_field_named(std::string_view key) {
    for (const comparison_field& field : fields)
        if (field.key == key)
            return field;
    throw std::out_of_range("no comparison field " + std::string(key));
}

std::string_view field_unit_label(field_unit unit) {
    switch (unit) {
    case field_unit::dollars:
        return "$";
    case field_unit::dollars_per_acre:
        return "$/acre";
    case field_unit::share:
        return "%";
    case field_unit::none:
    case field_unit::acres:
    case field_unit::coverage_level:
    case field_unit::ratio:
        break;
    }
    return {};
}

std::vector<const comparison_field*> comparison_output_fields(bool payments, bool budget) {
    std::vector<const comparison_field*> out;
    for (const comparison_field& field : fields)
        if ((field.group != field_group::payments || payments) &&
            (field.group != field_group::budget || budget))
            out.push_back(&field);
    return out;
}

std::vector<std::string> field_keys(const std::vector<const comparison_field*>& fields) {
    std::vector<std::string> keys;
    keys.reserve(fields.size());
    for (const comparison_field* field : fields)
        keys.emplace_back(field->key);
    return keys;
}

std::vector<table_value> field_values(const std::vector<const comparison_field*>& fields,
                                      const comparison_cell_view& cell) {
    std::vector<table_value> values;
    values.reserve(fields.size());
    for (const comparison_field* field : fields)
        values.push_back(field->value(cell));
    return values;
}

comparison_cell_view cell_view(const std::vector<coverage_record>& records, std::size_t k,
                               const risk_assessment* payments, const std::vector<budget_verdict>* verdicts) {
    comparison_cell_view cell;
    cell.record = &records[k];
    if (payments && payments->figures[k])
        cell.payments = &*payments->figures[k];
    if (verdicts)
        cell.verdict = &(*verdicts)[k];
    return cell;
}

record_table comparison_record_table(const std::vector<coverage_record>& records,
                                     const risk_assessment* payments,
                                     const std::vector<budget_verdict>* verdicts) {
    const std::vector<const comparison_field*> shown =
        comparison_output_fields(payments != nullptr, verdicts != nullptr);
    record_table table;
    table.fields = field_keys(shown);
    table.rows.reserve(records.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        table.rows.push_back(field_values(shown, cell_view(records, k, payments, verdicts)));
    return table;
}

bool payment_figures_finite(const coverage_record& record, const coverage_risk& payments) {
    const comparison_cell_view cell{&record, &payments, nullptr};
    for (const comparison_field& field : fields) {
        if (field.group != field_group::payments)
            continue;
        const table_value value = field.value(cell);
        if (value.type == table_value::kind::number && !std::isfinite(value.number))
            return false;
    }
    return true;
}
