#pragma once

#include "compat/coroutine.hpp"

#include <utility>

namespace engine {

enum class WaitClock { Game, Real };

// A delayed sequence: a member function of a component that returns Sequence and
// co_awaits waits. Take parameters by value; never write one as a capturing lambda.
class Sequence {
public:
    struct promise_type {
        WaitClock clock = WaitClock::Game;
        double seconds = 0.0;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine to the scheduler, which destroys it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await waitGameSeconds(t): resumes once t seconds of game time have passed;
// game time stands still while the clock's speed is 0.
struct Wait {
    WaitClock clock;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().clock = clock;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

inline Wait waitGameSeconds(double seconds) { return {WaitClock::Game, seconds}; }
// Real time goes on while the game clock is stopped.
inline Wait waitRealSeconds(double seconds) { return {WaitClock::Real, seconds}; }

} // namespace engine
