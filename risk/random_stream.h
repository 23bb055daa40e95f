#pragma once

#include <array>
#include <cstdint>

// xoshiro256** seeded through splitmix64: a generator written out here so a
// seed gives the same numbers with every compiler and standard library.
class random_stream {
public:
    explicit random_stream(std::uint64_t seed);

    std::uint64_t next();
    // Uniform on the open interval (0, 1): 53 random bits, centred in their
    // step, so 0 and 1 never come out and the inverse normal stays finite.
    double next_open_unit();

private:
    std::array<std::uint64_t, 4> state_{};
};
