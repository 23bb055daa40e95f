#include "text/rounding.h"

#include <cmath>

double round_to_places(double x, int places) {
    double p = 1.0;
    for (int i = 0; i < places; ++i)
        p = p * 10.0;
    const double y = x * p;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (fraction > 0.49999) {
        const double y_plus_one = y + 1;
        return std::floor(y_plus_one) / p;
    }
    return whole / p;
}
