#pragma once

#include <array>
#include <string_view>

// The prevented-planting coverage choices, in list order; a policy stores the
// position. The first leaves a premium as it is, the others raise it by the
// crop's plus 5% or plus 10% factor.
enum pp_selection : int { pp_standard = 0, pp_plus5 = 1, pp_plus10 = 2 };
inline constexpr std::array<std::string_view, 3> pp_choice_labels{"0.60", "0.65", "0.70"};

// The factor a stored selection stands for; a selection outside the list gives 1.
constexpr double pp_factor_by_selection(int selection, double plus5, double plus10) {
    switch (selection) {
    case pp_plus5:
        return plus5;
    case pp_plus10:
        return plus10;
    default:
        return 1.0;
    }
}
