// Routines: timed sequences written as C++20 coroutines.
//
//   Routine Opener::openLater(float seconds) {
//       co_await wait(seconds);
//       transition->openScreen();
//   }
//   ... startRoutine(openLater(1.0f));
//
// A component starts a routine; it runs at once up to its first wait, and the engine
// resumes it in the routine step of later frames, in the order routines were started.
// A wait of t seconds resumes in the first later frame whose game time is at least the
// wait's start plus t (with a one-microsecond tolerance: at 60 frames a second a 0.2 s
// wait is exactly 12 frames). nextFrame() resumes in the next frame. A routine may
// co_await another Routine, which then runs as its own routine and the waiting one goes
// on in the first routine step after it finished.
//
// Routines belong to their scene and are destroyed with it, never resumed after it.
// Pitfalls on g++ 12: name a lambda before co_await-ing it, and never make a capturing
// lambda a coroutine: pass values as coroutine parameters instead.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace numeria {

class RoutineRunner;

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Child };
        Wait wait = Wait::None;
        double waitUntil = 0;          // game time, for Seconds
        std::int64_t waitFrame = 0;    // the frame the wait began in
        std::uint64_t child = 0;       // routine id, for Child
        RoutineRunner* runner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }  // game rules never throw
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    // co_await of a routine inside another: runs it as a child routine.
    struct ChildAwaiter {
        Routine* child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{this}; }

private:
    Handle handle_;
};

// Identifies a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }
inline NextFrame nextFrame() { return NextFrame{}; }

}  // namespace numeria
