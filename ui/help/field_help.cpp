#include "ui/help/field_help.h"

#include "ui/controls/numeric_field_controls.h"

#include <QWidget>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, const char*>, 22> help_lines{{
    {"APH Yield",
     "The unit's actual production history yield, in bushels (pounds for Canola and Sunflower) per acre."},
    {"65% BPR", "The unit's base premium rate at 65% coverage."},
    {"Reference Yield",
     "The county's reference yield for the crop; read from the rating data, it can be typed over."},
    {"Acres", "The unit's planted acres."},
    {"Share", "The insured's share of the unit's crop, 0 to 1."},
    {"65% Written Agreement",
     "A written agreement's rate at 65%; above 0 it replaces the base premium rate."},
    {"Written Agreement", "A written agreement's rate at 65%; above 0 it replaces the base premium rate."},
    {"FN or FO", "The unit's factor for Spring Wheat and Barley practices; 1 when none applies."},
    {"Short Rate", "The Winter Wheat unit's short-rate factor; 1 when none applies."},
    {"Rev. Guar.", "Revenue guarantee per acre: price times APH yield times the coverage level."},
    {"Loaded Per-Acre Premium", "Premium per acre, with the optional-unit and prevented-planting loads."},
    {"Total Premium", "The premium in whole dollars: per-acre premium times acres times share."},
    {"Zavo Subsidy", "The part of the premium paid by the subsidy, by coverage level."},
    {"Producer Premium", "What the producer pays: total premium less the subsidy."},
    {"Selected Revenue Guarantee",
     "Guarantee per acre of the enterprise or whole-farm unit at its coverage level."},
    {"Coverage Level",
     "The share of expected revenue insured; 80% and 85% only where the county offers them."},
    {"Zavo Price, per bushel",
     "The crop's projected price, per bushel (per pound for Canola and Sunflower)."},
    {"Price Volatility",
     "The crop's price volatility, an input of its premium rates: the season's, the published factor for the "
     "time from now to harvest, not an annual figure. The payment figures of Compare Coverage draw the "
     "harvest "
     "price with it."},
    {"Number of Units", "How many insurance units the crop has, 0 to 7; each gets a row on its page."},
    {"PP Factor +5%", "Premium factor for prevented-planting coverage raised by 5%. Its premium is rated, "
                      "but Compare Coverage "
                      "does not model prevented-planting payments, so its net cost there is overstated."},
    {"PP Factor +10%", "Premium factor for prevented-planting coverage raised by 10%."},
    {"Number of Sections Farmed",
     "How many sections the crop's enterprise unit spans; more sections lower its rate."},
}};

} // namespace

QString field_help(const QString& label) {
    const QString key = QString(label).replace('\n', ' ').simplified();
    for (const auto& [name, line] : help_lines)
        if (key == QLatin1String(name))
            return QString::fromUtf8(line);
    return {};
}

void add_field_help(const QString& label, std::initializer_list<QWidget*> widgets) {
    const QString help = field_help(label);
    if (help.isEmpty())
        return;
    for (QWidget* widget : widgets) {
        if (auto* field = qobject_cast<number_edit*>(widget)) {
            field->set_help(help); // it also shows a refused entry's reason
            continue;
        }
        widget->setToolTip(help);
        widget->setWhatsThis(help);
    }
}
