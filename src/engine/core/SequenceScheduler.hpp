#pragma once

#include "engine/core/Sequence.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Clock;

// Runs the delayed sequences of one scene. Every sequence resumes at one point of
// the frame and sees that frame's time; a wait lasts at least until the next frame.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    void start(Component& owner, Sequence sequence, bool isDelayedCall = false);
    // Resumes every sequence whose wait is over.
    void resumeDue();
    // Ends the sequences of a component; delayed calls are kept unless `includeDelayedCalls`.
    void stopAll(const Component& owner, bool includeDelayedCalls = false);
    std::size_t runningCount() const;

private:
    struct Entry {
        Sequence::Handle handle;
        const Component* owner;
        bool isDelayedCall;
        WaitClock clock = WaitClock::Game;
        double due = 0.0;
        std::uint64_t notBeforeFrame = 0;
        bool finished = false;
    };
    void step(Entry& entry);
    void sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0; // > 0 while a sequence runs: entries must not be destroyed then
};

} // namespace engine
