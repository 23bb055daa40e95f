#include "risk/normal_cdf.h"

#include "risk/portable_math.h"

#include <cmath>

double normal_cdf(double x) {
    const double a = std::fabs(x);
    if (std::isnan(x))
        return x;
    double tail = 0.0; // P(Z > |x|)
    if (a < 37.0) {
        const double density = portable_exp(-a * a / 2.0);
        if (a < 7.07106781186547) {
            double top = 3.52624965998911e-02 * a + 0.700383064443688;
            top = top * a + 6.37396220353165;
            top = top * a + 33.912866078383;
            top = top * a + 112.079291497871;
            top = top * a + 221.213596169931;
            top = top * a + 220.206867912376;
            double bottom = 8.83883476483184e-02 * a + 1.75566716318264;
            bottom = bottom * a + 16.064177579207;
            bottom = bottom * a + 86.7807322029461;
            bottom = bottom * a + 296.564248779674;
            bottom = bottom * a + 637.333633378831;
            bottom = bottom * a + 793.826512519948;
            bottom = bottom * a + 440.413735824752;
            tail = density * top / bottom;
        } else {
            // The continued fraction of the Mills ratio.
            double fraction = a + 0.65;
            fraction = a + 4.0 / fraction;
            fraction = a + 3.0 / fraction;
            fraction = a + 2.0 / fraction;
            fraction = a + 1.0 / fraction;
            tail = density / fraction / 2.506628274631;
        }
    }
    return x > 0.0 ? 1.0 - tail : tail;
}
