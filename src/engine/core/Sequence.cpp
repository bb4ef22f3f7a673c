#include "engine/core/Sequence.hpp"

#include <cstdio>
#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() noexcept {
    // Game logic reports no errors through exceptions; one escaping a sequence is a bug.
    std::fputs("harlow-courier: an exception escaped a delayed sequence\n", stderr);
    std::terminate();
}

} // namespace engine
