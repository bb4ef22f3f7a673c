#pragma once

#include "engine/core/Math.hpp"

#include <cstring>

namespace engine {

// a * b, summed in glm's own order (each column of the result is a's columns weighted by that
// column of b, added left to right) four lanes at once: the same bits as glm's product, so what the
// world matrices feed (physics, the state hash) is unchanged, in a quarter of the instructions.
inline Mat4 multiply(const Mat4& a, const Mat4& b) {
    using Lanes = float __attribute__((vector_size(16)));
    static_assert(sizeof(Lanes) == sizeof(Vec4));
    Lanes column[4];
    for (int i = 0; i < 4; ++i)
        std::memcpy(&column[i], &a[i], sizeof(Lanes));
    Mat4 product;
    for (int j = 0; j < 4; ++j) {
        const Lanes sum = column[0] * b[j][0] + column[1] * b[j][1] + column[2] * b[j][2] + column[3] * b[j][3];
        std::memcpy(&product[j], &sum, sizeof(Lanes));
    }
    return product;
}

} // namespace engine
