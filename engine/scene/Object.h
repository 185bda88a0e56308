#pragma once
// Object and Ref<T>: the base of everything the scene owns, and the weak reference
// through which components hold each other.
//
// Solution 1: a handle table with generation counters (index + generation, checked on
// every access). Cheap to copy and catches a stale id, but needs a table per run and an
// indirection per access. Solution 2 (this one): each object owns a small life token;
// a Ref keeps the token alive with a non-atomic count and reads the target through it.
// When the object dies the token's target becomes null, so every Ref to it turns false.
// All access is on the main thread, so the count needs no atomics.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace gw {

class Object;

struct LifeToken {
    Object* target = nullptr;   // null once the object is gone
    uint32_t refs = 1;          // the object's own reference plus one per Ref
    static void Release(LifeToken* t) {
        if (t && --t->refs == 0) delete t;
    }
};

class Object {
public:
    Object() : life_(new LifeToken{this, 1}) {}
    virtual ~Object() {
        life_->target = nullptr;
        LifeToken::Release(life_);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    LifeToken* lifeToken() const { return life_; }
    uint64_t instanceId() const { return reinterpret_cast<uint64_t>(life_); }  // stable for the object's life

private:
    LifeToken* life_;
};

// A weak reference: true while its target lives, false (and null) once it is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(static_cast<T*>(o.get()));
    }
    Ref(const Ref& o) : token_(o.token_), ptr_(o.ptr_) {
        if (token_) ++token_->refs;
    }
    Ref(Ref&& o) noexcept : token_(o.token_), ptr_(o.ptr_) {
        o.token_ = nullptr;
        o.ptr_ = nullptr;
    }
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            if (o.token_) ++o.token_->refs;
            LifeToken::Release(token_);
            token_ = o.token_;
            ptr_ = o.ptr_;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            LifeToken::Release(token_);
            token_ = o.token_;
            ptr_ = o.ptr_;
            o.token_ = nullptr;
            o.ptr_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    ~Ref() { LifeToken::Release(token_); }

    T* get() const { return (token_ && token_->target) ? ptr_ : nullptr; }   // the target, or null once destroyed
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void Reset(T* p = nullptr) {
        LifeToken* t = p ? static_cast<const Object*>(p)->lifeToken() : nullptr;
        if (t) ++t->refs;
        LifeToken::Release(token_);
        token_ = t;
        ptr_ = p;
    }

private:
    LifeToken* token_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace gw
