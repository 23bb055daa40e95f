#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// A symmetric matrix of n x n, row by row.
struct square_matrix {
    std::size_t n = 0;
    std::vector<double> values;

    explicit square_matrix(std::size_t size) : n(size), values(size * size, 0.0) {}
    double& at(std::size_t row, std::size_t column) { return values[row * n + column]; }
    double at(std::size_t row, std::size_t column) const { return values[row * n + column]; }
};

// The lower-triangular L with L L' = matrix, or nullopt when the matrix is not
// positive definite (a pivot at or below a small tolerance): such correlations
// cannot hold together, and no draws are made from them.
std::optional<square_matrix> cholesky_factor(const square_matrix& matrix);
