#pragma once

// A crop holds at most this many insurance units: the pages' rows, the
// scenario's unit keys and the units' yield histories all stop here.
inline constexpr int max_units_per_crop = 7;
