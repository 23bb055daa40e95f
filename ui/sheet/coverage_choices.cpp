/*
 * Fills a coverage-level combo box and reads its choice back, using one list position for both the
 * shown fraction and the stored percent. Both fill functions call fill_first and differ only in
 * how many leading entries of the fixed list it shows: every coverage_levels entry, or as many as
 * offered_coverage_levels returns for the county and crop.
 */
#include "ui/sheet/coverage_choices.h"

#include "model/county_questions.h"

#include <QComboBox>

#include <array>

namespace {

constexpr std::array<const char*, 5> coverage_texts{"0.65", "0.70", "0.75", "0.80", "0.85"};

void fill_first(QComboBox& combo, int item_count, int coverage_percent) {
    combo.clear();
    for (int i = 0; i < item_count; ++i) {
        combo.addItem(coverage_texts[static_cast<std::size_t>(i)]);
    }
    // Stays -1 when the stored percent is not among the shown entries, so the box shows no
    // selection.
    int selected = -1;
    for (int i = 0; i < item_count; ++i) {
        if (coverage_levels[static_cast<std::size_t>(i)] == coverage_percent) {
            selected = i;
        }
    }
    combo.setCurrentIndex(selected);
}

} // namespace

void fill_coverage_choices_all(QComboBox& combo, int coverage_percent) {
    fill_first(combo, static_cast<int>(coverage_levels.size()), coverage_percent);
}

void fill_coverage_choices_county(QComboBox& combo, int coverage_percent, const reference_data& data,
                                  int state_fips, int county_fips, int crop_number) {
    fill_first(combo,
               static_cast<int>(offered_coverage_levels(data, state_fips, county_fips, crop_number).size()),
               coverage_percent);
}

void coverage_choice_percent(const QComboBox& combo, int& coverage_percent) {
    const int selected = combo.currentIndex();
    // The bounds check also skips -1, so an empty selection leaves the stored percent as it was.
    if (selected >= 0 && selected < static_cast<int>(coverage_levels.size())) {
        coverage_percent = coverage_levels[static_cast<std::size_t>(selected)];
    }
}
