#include "engine/core/SequenceScheduler.hpp"

#include "engine/core/Clock.hpp"

#include <algorithm>

namespace engine {

namespace {
// A wait of 0.1 s at 1/60 s per frame must end on the sixth frame, not the seventh.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

SequenceScheduler::~SequenceScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

void SequenceScheduler::start(Component& owner, Sequence sequence, bool isDelayedCall) {
    auto entry = std::make_unique<Entry>(Entry{sequence.release(), &owner, isDelayedCall});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    step(e);
    sweep();
}

void SequenceScheduler::step(Entry& e) {
    ++depth_;
    e.handle.resume();
    --depth_;
    if (e.handle.done()) {
        e.finished = true;
        return;
    }
    const auto& p = e.handle.promise();
    e.clock = p.clock;
    e.due = (p.clock == WaitClock::Game ? clock_.time() : clock_.realtimeSinceStartup()) + p.seconds;
    e.notBeforeFrame = clock_.frameCount() + 1;
}

void SequenceScheduler::resumeDue() {
    // Sequences started while this runs wait at least until the next frame anyway.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.finished || clock_.frameCount() < e.notBeforeFrame) continue;
        const double now = e.clock == WaitClock::Game ? clock_.time() : clock_.realtimeSinceStartup();
        if (now + kTimeEpsilon >= e.due) step(e);
    }
    sweep();
}

void SequenceScheduler::stopAll(const Component& owner, bool includeDelayedCalls) {
    for (auto& e : entries_)
        if (e->owner == &owner && (includeDelayedCalls || !e->isDelayedCall)) e->finished = true;
    sweep();
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void SequenceScheduler::sweep() {
    // A sequence that stops itself (or its neighbours) is still on the stack: destroy later.
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->finished) return false;
        e->handle.destroy();
        return true;
    });
}

} // namespace engine
