/*
 * Returns silently when the promise holds; otherwise prints it and aborts.
 */
#include "FuzzInputs.hpp"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

} // namespace fuzz
