#pragma once

#include <string>
#include <vector>

struct policy_inputs;

// A unit's APH yield more than this many times its reference yield, or less
// than its reference yield over this, is warned about, never refused. A
// field's yields follow its county's: an APH yield twice or half the
// county's is rare in a field, while a slip of a key (999 for 119, an extra
// or a lost digit) lands well beyond it.
inline constexpr double aph_yield_warning_factor = 2.0;

// One line per unit of the crop whose APH yield lies that far from its
// County Yield ("APH Yield 1 01 = 999 is more than twice County Yield 1 01 =
// 116, ..."). Units without either yield are not judged.
std::vector<std::string> aph_yield_warnings(const policy_inputs& inputs, int crop_number);
