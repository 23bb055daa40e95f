#pragma once

#include <cstdio>
#include <cstdlib>

// A property a harness checks: a violation stops the run with the reason, so
// the fuzzer saves the input that broke it.
#define FUZZ_CHECK(condition, ...)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property failed: %s: ", #condition);                                       \
            std::fprintf(stderr, __VA_ARGS__);                                                               \
            std::fputc('\n', stderr);                                                                        \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
