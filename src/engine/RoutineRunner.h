// RoutineRunner: the routines of one scene, in start order.
//
// Stopping a routine only marks it; its frame is destroyed in the next routine step (or
// when the scene ends), never while it runs, so a routine may stop itself or all of its
// owner's routines from inside.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace numeria {

class Component;

struct FrameTime {
    double time = 0;           // game seconds since the engine started
    std::int64_t frame = 0;    // frames stepped so far
    float deltaTime = 0;       // this frame's step
};

class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : time_(time) {}
    ~RoutineRunner() { clear(); }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle start(Routine routine, const Component* owner);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t count() const;

    void resumeDue();  // the frame's routine step
    void clear();      // destroys every routine (scene end)

    const FrameTime& time() const { return time_; }

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool finished;
    };
    bool due(const Entry& e) const;
    void run(Entry& e);
    void collect();
    const Entry* findEntry(std::uint64_t id) const;

    const FrameTime& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine runs
};

}  // namespace numeria
