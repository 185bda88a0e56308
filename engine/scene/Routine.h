#pragma once
// Routines: timed scripts on C++20 coroutines, started by a component.
//
//   Routine Sink() {                       // a member coroutine of a component
//       co_await Wait::Seconds(2);         // game time: stands still in pause
//       co_await Wait::Until([&] { return done; });
//       co_await OtherRoutine();           // runs the nested routine to its end
//   }
//   StartRoutine(Sink());
//
// Inside `co_await Wait::Until(...)` capture only references and `this`: GCC 12 may destroy
// the temporaries of a co_await operand twice, which a captured Ref or std::function does
// not survive. For those, make the Wait a named local first and `co_await` that.
//
// A routine runs at once up to its first wait. A component's routines stop when its
// object is deactivated or destroyed, not when the component is only disabled.
//
// Compiler caveat (GCC 12): a lambda that captures an object with a destructor BY VALUE
// (a Ref, a shared_ptr) inside the co_await expression itself is destroyed twice when the
// routine is stopped while it waits there. Capture `this` or references, or name the wait
// first: `Wait w = Wait::Until([ref] { ... }); co_await w;`.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace gw {

class Component;
struct RoutineRecord;

struct Wait {
    enum class Kind { Frame, Frames, Seconds, RealSeconds, EndOfFrame, Until, While };
    Kind kind = Kind::Frame;
    double amount = 0.0;            // seconds, or a frame count
    std::function<bool()> pred;     // for Until and While

    static Wait Frame() { return {Kind::Frame, 1, {}}; }                             // the next frame
    static Wait Frames(int n) { return {Kind::Frames, static_cast<double>(n), {}}; } // n frames on
    static Wait Seconds(double s) { return {Kind::Seconds, s, {}}; }                 // game seconds
    static Wait RealSeconds(double s) { return {Kind::RealSeconds, s, {}}; }         // real seconds
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }                   // after rendering
    static Wait Until(std::function<bool()> p) { return {Kind::Until, 0, std::move(p)}; }  // until p() holds
    static Wait While(std::function<bool()> p) { return {Kind::While, 0, std::move(p)}; }  // while p() holds

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        h.promise().Suspend(*this);
    }
    void await_resume() const noexcept {}
};

// What a suspended routine waits for, as the scheduler sees it.
struct WaitState {
    Wait::Kind kind = Wait::Kind::Frame;
    int64_t suspendFrame = 0;       // frame in which it suspended; never resumes in that frame
    int64_t resumeFrame = 0;        // for Frame and Frames
    double deadline = 0.0;          // game or real time, for Seconds and RealSeconds
    std::function<bool()> pred;
    RoutineRecord* nested = nullptr;  // the routine it waits on, may be null
};

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;  // set when started
        WaitState wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
        void Suspend(const Wait& w);
        void SuspendOnNested(RoutineRecord* inner);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, nullptr); }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await on a routine starts it under the same component and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> h_;
};

// Names a started routine for StopRoutine; 0 is no routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The scheduler's record of one started routine.
struct RoutineRecord {
    uint64_t id = 0;
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    RoutineRecord* waiter = nullptr;   // the routine waiting for this one to end, may be null
};

}  // namespace gw
