#pragma once

class farm_policy;

// True when two policies hold the same inputs, every number exactly: the
// place, the crop ticks and options, the per-crop figures and choices, and
// every unit in order. Derived figures do not count.
bool same_inputs(const farm_policy& a, const farm_policy& b);
