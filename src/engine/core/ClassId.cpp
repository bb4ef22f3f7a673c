/*
 * Numbers classes from 0; the counter is atomic, so no two calls share one.
 */
#include "engine/core/ClassId.hpp"

#include <atomic>

namespace engine::detail {

std::uint32_t nextClassIndex() {
    static std::atomic<std::uint32_t> next{0};
    return next++;
}

} // namespace engine::detail
