/*
 * Drives a scene's coroutines: start runs one to its first wait, and resumeDue continues those
 * whose wait is over. The awaiters record in the promise what a routine waits for, and due reads
 * it back. Ending or stopping a routine only sets finished; collect frees the frames later, when
 * depth_ shows that no routine is running.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <cassert>

namespace numeria {

namespace {
constexpr double kTolerance = 1e-6;  // seconds; absorbs the rounding of summed frame steps
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.waitUntil = p.runner->time().time + static_cast<double>(seconds);
    p.waitFrame = p.runner->time().frame;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.waitFrame = p.runner->time().frame;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& p = parent.promise();
    RoutineRunner& runner = *p.runner;
    const Component* owner = nullptr;
    for (const auto& e : runner.entries_)
        if (e.handle == parent) owner = e.owner;
    // The child takes the parent's owner, so stopAll for that owner ends both.
    const RoutineHandle child = runner.start(std::move(*this->child), owner);
    if (!runner.isRunning(child)) return false;  // finished at once: go straight on
    p.wait = promise_type::Wait::Child;
    p.child = child.id;
    p.waitFrame = runner.time().frame;
    return true;
}

RoutineHandle RoutineRunner::start(Routine routine, const Component* owner) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    h.promise().runner = this;
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, h, false});
    // Runs at once up to its first wait. Index, not reference: run() may start more.
    run(entries_.back());
    return RoutineHandle{id};
}

void RoutineRunner::run(Entry& entry) {
    const std::uint64_t id = entry.id;
    // Id and handle are copied out first, because a start inside the resume can move entries_ and
    // leave the reference dangling.
    Routine::Handle h = entry.handle;
    h.promise().wait = Routine::promise_type::Wait::None;
    ++depth_;
    h.resume();
    --depth_;
    if (h.done()) {
        // entries_ may have grown during the resume: find the entry again.
        for (auto& e : entries_)
            if (e.id == id) e.finished = true;
    }
}

bool RoutineRunner::due(const Entry& e) const {
    const auto& p = e.handle.promise();
    if (time_.frame <= p.waitFrame) return false;  // never in the frame the wait began
    switch (p.wait) {
        case Routine::promise_type::Wait::None: return true;
        case Routine::promise_type::Wait::Frame: return true;
        // A 0.2 s wait begun at 1.0 is due once the time reaches about 1.2, even if summed steps
        // fall a hair short.
        case Routine::promise_type::Wait::Seconds: return time_.time + kTolerance >= p.waitUntil;
        // A stopped or already collected child also counts as not running, so the parent goes on
        // in those cases too.
        case Routine::promise_type::Wait::Child: return !isRunning(RoutineHandle{p.child});
    }
    return false;
}

void RoutineRunner::resumeDue() {
    // Entries started during this loop are appended and have already run to their first
    // wait, which cannot be due in the same frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].finished || !due(entries_[i])) continue;
        // A copy, since entries_ may reallocate while the routine runs; the index stays valid
        // because nothing is erased until collect.
        Entry copy = entries_[i];
        run(copy);
        if (copy.handle.done()) entries_[i].finished = true;
    }
    collect();
}

void RoutineRunner::collect() {
    // Destroying a frame that is still executing would be undefined behaviour, so nothing is freed
    // while a routine runs.
    if (depth_ > 0) return;
    auto finished = [](const Entry& e) { return e.finished; };
    // An Entry holds a bare handle that frees nothing itself, so frames are destroyed before their
    // entries are erased.
    for (auto& e : entries_)
        if (e.finished) e.handle.destroy();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), finished), entries_.end());
}

void RoutineRunner::stop(RoutineHandle handle) {
    // An id that is 0 or already collected matches no entry, so stopping it does nothing.
    for (auto& e : entries_)
        if (e.id == handle.id) e.finished = true;
}

void RoutineRunner::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.finished = true;
}

const RoutineRunner::Entry* RoutineRunner::findEntry(std::uint64_t id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

bool RoutineRunner::isRunning(RoutineHandle handle) const {
    const Entry* e = findEntry(handle.id);
    return e && !e->finished;
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

void RoutineRunner::clear() {
    assert(depth_ == 0 && "a scene's routines cannot be cleared from inside one of them");
    // Finished entries not yet collected still own their frames, so they are destroyed here as
    // well.
    for (auto& e : entries_) e.handle.destroy();
    entries_.clear();
}

}  // namespace numeria
