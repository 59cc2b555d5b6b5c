#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken property is a crash, so that libFuzzer keeps the input that broke it.
#define FUZZ_REQUIRE(condition, what)                                                 \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "property broken: %s\n", std::string(what).c_str()); \
            std::abort();                                                             \
        }                                                                             \
    } while (false)
