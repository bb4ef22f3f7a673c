#include "engine/core/SequenceScheduler.hpp"

#include "engine/core/Clock.hpp"

#include <algorithm>

namespace engine {

namespace {
// A wait of 0.1 s at 1/60 s per frame must end on the sixth frame, not the seventh.
constexpr double kTimeEpsilon = 1e-6;

// Earliest due first at the front of a std heap.
constexpr auto laterDue = [](const auto& a, const auto& b) { return a.due > b.due; };
} // namespace

SequenceScheduler::~SequenceScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

SequenceScheduler::Entry& SequenceScheduler::allocate() {
    if (freeEntries_.empty()) return entries_.emplace_back();
    Entry& e = *freeEntries_.back();
    freeEntries_.pop_back();
    e = Entry{};
    return e;
}

void SequenceScheduler::start(Component& owner, Sequence sequence, bool isDelayedCall) {
    Entry& e = allocate();
    e.handle = sequence.release();
    e.owner = &owner;
    e.isDelayedCall = isDelayedCall;
    e.order = nextOrder_++;
    std::vector<Entry*>& mine = byOwner_[&owner];
    e.ownerSlot = mine.size();
    mine.push_back(&e);
    ++running_;
    step(e);
    sweep();
}

double SequenceScheduler::now(WaitClock clock) const {
    return clock == WaitClock::Game ? clock_.time() : clock_.realtimeSinceStartup();
}

void SequenceScheduler::step(Entry& e) {
    ++depth_;
    e.handle.resume();
    --depth_;
    if (e.handle.done()) {
        finish(e);
        return;
    }
    // A sequence that stopped itself ends at this wait.
    if (e.finished) return;
    const auto& p = e.handle.promise();
    e.clock = p.clock;
    e.due = now(p.clock) + p.seconds;
    e.notBeforeFrame = clock_.frameCount() + 1;
    wait(e);
}

void SequenceScheduler::wait(Entry& e) {
    Heap& heap = heapOf(e.clock);
    heap.push_back({e.due, &e});
    std::push_heap(heap.begin(), heap.end(), laterDue);
    e.inHeap = true;
}

void SequenceScheduler::finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    --running_;
    if (e.inHeap) ++deadWaits_;
    // Out of its owner's list: the last one takes its place.
    auto it = byOwner_.find(e.owner);
    std::vector<Entry*>& mine = it->second;
    mine[e.ownerSlot] = mine.back();
    mine[e.ownerSlot]->ownerSlot = e.ownerSlot;
    mine.pop_back();
    if (mine.empty()) byOwner_.erase(it);
    finished_.push_back(&e);
}

void SequenceScheduler::release(Entry& e) {
    if (!e.inHeap && !e.handle) freeEntries_.push_back(&e);
}

void SequenceScheduler::takeDue(Heap& heap, double time, std::uint64_t frame) {
    notYet_.clear();
    while (!heap.empty() && time + kTimeEpsilon >= heap.front().due) {
        std::pop_heap(heap.begin(), heap.end(), laterDue);
        const Waiting w = heap.back();
        heap.pop_back();
        Entry& e = *w.entry;
        e.inHeap = false;
        if (e.finished) {
            --deadWaits_;
            release(e);
        } else if (frame < e.notBeforeFrame) {
            notYet_.push_back(w);
        } else {
            due_.push_back(&e);
        }
    }
    for (const Waiting& w : notYet_)
        wait(*w.entry);
}

void SequenceScheduler::resumeDue() {
    // Everything due is taken before any of it runs: sequences started or made to wait while
    // these run wait at least until the next frame anyway.
    const std::uint64_t frame = clock_.frameCount();
    due_.clear();
    takeDue(heapOf(WaitClock::Game), now(WaitClock::Game), frame);
    takeDue(heapOf(WaitClock::Real), now(WaitClock::Real), frame);
    std::sort(due_.begin(), due_.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    for (Entry* e : due_)
        if (!e->finished) step(*e);
    sweep();
}

void SequenceScheduler::stopAll(const Component& owner, bool includeDelayedCalls) {
    auto it = byOwner_.find(&owner);
    if (it != byOwner_.end()) {
        std::vector<Entry*> stopping;
        for (Entry* e : it->second)
            if (includeDelayedCalls || !e->isDelayedCall) stopping.push_back(e);
        for (Entry* e : stopping)
            finish(*e);
    }
    sweep();
}

void SequenceScheduler::dropDeadWaits() {
    for (Heap& heap : heaps_) {
        std::erase_if(heap, [this](const Waiting& w) {
            if (!w.entry->finished) return false;
            w.entry->inHeap = false;
            release(*w.entry);
            return true;
        });
        std::make_heap(heap.begin(), heap.end(), laterDue);
    }
    deadWaits_ = 0;
}

void SequenceScheduler::sweep() {
    // A sequence that stops itself (or its neighbours) is still on the stack: destroy later.
    if (depth_ > 0) return;
    for (Entry* e : finished_) {
        e->handle.destroy();
        e->handle = {};
        release(*e);
    }
    finished_.clear();
    // Stopped sequences with long waits would otherwise pile up in the heaps.
    if (deadWaits_ > 64 && deadWaits_ * 2 > heaps_[0].size() + heaps_[1].size()) dropDeadWaits();
}

} // namespace engine
