#pragma once

#include "engine/core/Sequence.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Clock;

// Runs the delayed sequences of one scene. Every sequence resumes at one point of
// the frame and sees that frame's time; a wait lasts at least until the next frame.
// Sequences due in the same frame resume in the order they were started. Waiting ones
// sit in a heap per clock by due time, so a frame touches only what is due and a start
// costs a heap push, however many sequences wait.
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
    std::size_t runningCount() const { return running_; }

  private:
    struct Entry {
        Sequence::Handle handle;
        const Component* owner = nullptr;
        bool isDelayedCall = false;
        std::uint64_t order = 0; // start order, which decides the order of resumption in a frame
        WaitClock clock = WaitClock::Game;
        double due = 0.0;
        std::uint64_t notBeforeFrame = 0;
        bool finished = false;
        bool inHeap = false;
        std::size_t ownerSlot = 0; // index in the owner's list while running
    };
    struct Waiting {
        double due;
        Entry* entry;
    };
    using Heap = std::vector<Waiting>;

    Entry& allocate();
    void step(Entry& entry);
    void finish(Entry& entry);
    void release(Entry& entry);
    void wait(Entry& entry);
    Heap& heapOf(WaitClock clock) { return heaps_[clock == WaitClock::Game ? 0 : 1]; }
    double now(WaitClock clock) const;
    void takeDue(Heap& heap, double now, std::uint64_t frame);
    void dropDeadWaits();
    void sweep();

    const Clock& clock_;
    std::deque<Entry> entries_; // stable addresses; finished slots are reused
    std::vector<Entry*> freeEntries_;
    std::unordered_map<const Component*, std::vector<Entry*>> byOwner_;
    std::array<Heap, 2> heaps_;    // game time, real time
    std::size_t deadWaits_ = 0;    // finished entries still in a heap
    std::vector<Entry*> finished_; // their coroutines are destroyed when no sequence runs
    std::vector<Entry*> due_;      // this frame's resumptions, reused
    std::vector<Waiting> notYet_;  // waited on this frame already, reused
    std::uint64_t nextOrder_ = 0;
    std::size_t running_ = 0;
    int depth_ = 0; // > 0 while a sequence runs: coroutines must not be destroyed then
};

} // namespace engine
