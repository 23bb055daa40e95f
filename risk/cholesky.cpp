#include "risk/cholesky.h"

#include <cmath>

std::optional<square_matrix> cholesky_factor(const square_matrix& matrix) {
    // Correlations of 1 between distinct variables make a singular matrix;
    // the tolerance refuses them rather than dividing by a rounding residue.
    constexpr double smallest_pivot = 1e-10;
    square_matrix l(matrix.n);
    for (std::size_t i = 0; i < matrix.n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = matrix.at(i, j);
            for (std::size_t k = 0; k < j; ++k)
                sum -= l.at(i, k) * l.at(j, k);
            if (i == j) {
                if (!(sum > smallest_pivot))
                    return std::nullopt;
                l.at(i, i) = std::sqrt(sum);
            } else {
                l.at(i, j) = sum / l.at(j, j);
            }
        }
    }
    return l;
}
