#pragma once
// Event<Args...>: a list of callbacks raised synchronously in subscription order.
//
// A raise works on a snapshot of the list: listeners added during a raise are first
// called by the next raise. A listener removed during a raise is not called after its
// removal, even if the snapshot still holds it, so a listener whose owner unsubscribed
// on the way out is never called into a dead object.
// Copy-on-write keeps the raise free of allocations: the snapshot is a shared pointer copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gw {

using EventToken = uint64_t;  // 0 is never a valid token

template <typename... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    EventToken Subscribe(Fn fn) {                    // add a listener; returns its token
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        EventToken token = ++lastToken_;
        next->push_back(Entry{token, std::make_shared<Slot>(Slot{std::move(fn), true})});
        list_ = std::move(next);
        return token;
    }
    void Unsubscribe(EventToken token) {             // remove a listener by token; unknown tokens are ignored
        if (!list_ || token == 0) return;
        auto next = std::make_shared<List>();
        next->reserve(list_->size());
        for (const Entry& e : *list_) {
            if (e.token == token) e.slot->alive = false;
            else next->push_back(e);
        }
        list_ = next->empty() ? nullptr : std::move(next);
    }
    void Raise(Args... args) const {                 // call every listener, in subscription order
        if (!list_) return;
        std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot) {
            if (e.slot->alive) e.slot->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }
    bool HasSubscribers() const { return list_ && !list_->empty(); }   // any listener at all
    size_t Count() const { return list_ ? list_->size() : 0; }         // number of listeners
    void Clear() {                                                     // remove every listener
        if (list_) for (const Entry& e : *list_) e.slot->alive = false;
        list_.reset();
    }

private:
    struct Slot {
        Fn fn;
        bool alive;
    };
    struct Entry {
        EventToken token;
        std::shared_ptr<Slot> slot;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<List> list_;
    EventToken lastToken_ = 0;
};

// An editor-style bound action: a plain event without arguments.
using Action = Event<>;

// Holds a subscription and removes it when it goes out of scope or is reset.
class Subscription {
public:
    Subscription() = default;
    template <typename E>
    Subscription(E& event, EventToken token) : cancel_([&event, token] { event.Unsubscribe(token); }) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {                                   // unsubscribe now
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace gw
