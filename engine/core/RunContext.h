#pragma once
// RunContext: everything the game keeps in static tables for one run of the game.
//
// Static accessors (the wallet, stored-value tables, registries, single-service
// accessors) reach their state through RunState<T>(), which lives in the current
// run's context. A new run (each test, each start of the game) starts clean, and no
// function-local static or global cache outlives it.
//
// Solution 1 would be plain statics reset by hand between tests: every new table is
// a chance to forget one. Solution 2 (this one): one owner per run, typed slots made
// on first use and destroyed in reverse order of creation when the run ends.
#include <cstddef>
#include <memory>
#include <vector>

namespace gw {

class RunContext {
public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    static RunContext& Current() {         // the live run; aborts when there is none
        if (!current_) NoRun();
        return *current_;
    }
    static RunContext* CurrentOrNull() { return current_; }   // the live run, may be null
    static bool HasCurrent() { return current_ != nullptr; }

    template <typename T>
    T& Get() {                              // the run's instance of T, made on first use
        const size_t id = SlotId<T>();
        if (id < byId_.size() && byId_[id]) return *static_cast<T*>(byId_[id]);
        return Make<T>(id);
    }
    template <typename T>
    T* Find() {                             // the run's instance of T if it was made, may be null
        const size_t id = SlotId<T>();
        return id < byId_.size() ? static_cast<T*>(byId_[id]) : nullptr;
    }
    void Clear();                           // destroy every slot, newest first

private:
    inline static RunContext* current_ = nullptr;   // the one process-wide pointer: which run is live
    [[noreturn]] static void NoRun();

    // Each type that lives in a run gets a fixed slot number the first time it is used (the
    // same for every run of the process), so a lookup is an index, not a hash of the type's
    // name: Time::deltaTime() and Screen::width() go through here many times a frame.
    static size_t NewSlotId();
    template <typename T>
    static size_t SlotId() {
        static const size_t id = NewSlotId();   // a type's number, not game state
        return id;
    }
    template <typename T>
    T& Make(size_t id) {
        auto holder = std::make_unique<Holder<T>>();
        T* p = &holder->value;
        if (byId_.size() <= id) byId_.resize(id + 1, nullptr);
        byId_[id] = p;
        order_.push_back({id, std::move(holder)});
        return *p;
    }

    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder : HolderBase {
        T value{};
    };
    std::vector<void*> byId_;               // by slot number; null where the run has none
    struct Slot {
        size_t id;
        std::unique_ptr<HolderBase> holder;
    };
    std::vector<Slot> order_;
    RunContext* previous_ = nullptr;
};

template <typename T>
T& RunState() {                             // shorthand for RunContext::Current().Get<T>()
    return RunContext::Current().Get<T>();
}

}  // namespace gw
