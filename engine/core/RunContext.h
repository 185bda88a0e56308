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
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace gw {

class RunContext {
public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    static RunContext& Current();          // the live run; aborts when there is none
    static RunContext* CurrentOrNull();    // the live run, may be null
    static bool HasCurrent();

    template <typename T>
    T& Get() {                              // the run's instance of T, made on first use
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it != slots_.end()) return *static_cast<T*>(it->second);
        auto holder = std::make_unique<Holder<T>>();
        T* p = &holder->value;
        slots_.emplace(std::type_index(typeid(T)), p);
        order_.push_back({std::type_index(typeid(T)), std::move(holder)});
        return *p;
    }
    template <typename T>
    T* Find() {                             // the run's instance of T if it was made, may be null
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second);
    }
    void Clear();                           // destroy every slot, newest first

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder : HolderBase {
        T value{};
    };
    std::unordered_map<std::type_index, void*> slots_;
    struct Slot {
        std::type_index type;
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
