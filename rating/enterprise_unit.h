#pragma once

// A crop's enterprise unit: all its units rated as one.

struct policy_inputs;

struct enterprise_unit {
    double aph_bar = 0.0;            // acre-weighted mean base rate, times 0.9f
    double yldbar = 0.0;             // acre-weighted mean APH yield
    double county_yield_max = 0.0;   // the largest reference yield of the units
    double sub = 0.0;                // no subsidy adjustment is rated: always 0
    double guarantee_per_acre = 0.0; // SRG: price x yldbar x enterprise coverage / 100
};

enterprise_unit build_enterprise_unit(const policy_inputs& inputs, int crop_number);

// R: the mean base rate lowered for the sections the unit spans, to 4 places.
double aph_bar_sections(int crop_number, double aph_bar, int sections);
