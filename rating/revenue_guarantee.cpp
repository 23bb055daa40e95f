#include "rating/revenue_guarantee.h"

#include "text/rounding.h"

double unit_revenue_guarantee(int coverage_level, double price, double aph_yield) {
    return round_to_places(coverage_level / 100.0 * price * aph_yield, 2);
}
