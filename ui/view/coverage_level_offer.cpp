#include "ui/view/coverage_level_offer.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "ui/help/app_texts.h"

#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// The nearest offered level; of two as near, the lower (the cheaper choice).
int nearest_level(const std::vector<int>& offered, int level) {
    int best = offered.front();
    for (const int candidate : offered)
        if (std::abs(candidate - level) < std::abs(best - level))
            best = candidate;
    return best;
}

} // namespace

std::vector<coverage_level_move> unoffered_coverage_levels(const farm_policy& policy) {
    const policy_inputs& inputs = policy.inputs;
    const crop_questions crops =
        ask_crop_questions(inputs, lookup_county_values(*policy.data, inputs.state_fips, inputs.county_fips));
    std::vector<coverage_level_move> moves;
    for (const int crop : all_crops()) {
        if (!crops.rated[crop])
            continue;
        const std::vector<int> offered =
            offered_coverage_levels(*policy.data, inputs.state_fips, inputs.county_fips, crop);
        if (offered.empty())
            continue;
        for (const bool enterprise : {false, true}) {
            const int level =
                enterprise ? inputs.enterprise_coverage_level[crop] : inputs.coverage_level[crop];
            if (std::find(offered.begin(), offered.end(), level) == offered.end())
                moves.push_back({crop, enterprise, level, nearest_level(offered, level)});
        }
    }
    return moves;
}

bool offer_nearest_coverage_levels(QWidget* parent, farm_policy& policy) {
    const std::vector<coverage_level_move> moves = unoffered_coverage_levels(policy);
    if (moves.empty())
        return false;
    QStringList lines;
    for (const coverage_level_move& move : moves) {
        const std::string_view crop = crop_display_name(move.crop_number);
        lines << QStringLiteral("%1 %2: %3% to %4%")
                     .arg(QString::fromUtf8(crop.data(), static_cast<qsizetype>(crop.size())),
                          move.enterprise ? QStringLiteral("enterprise unit") : QStringLiteral("units"))
                     .arg(move.from)
                     .arg(move.to);
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent, app_texts::application_name,
        QStringLiteral(
            "This county does not offer some coverage levels chosen. Move each to the nearest level "
            "it offers?\n\n%1")
            .arg(lines.join('\n')),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    for (const coverage_level_move& move : moves)
        (move.enterprise ? policy.inputs.enterprise_coverage_level
                         : policy.inputs.coverage_level)[move.crop_number] = move.to;
    return true;
}
