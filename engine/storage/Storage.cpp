#include "engine/storage/Storage.h"

#include <algorithm>

#include "engine/core/RunContext.h"

namespace gw::Storage {
namespace {
struct StoreSlot {
    std::unique_ptr<KeyValueStore> owned;
    KeyValueStore* current = nullptr;
};
struct NoticeSlot {
    std::vector<Notice> given;     // every notice of this run, to give each kind once
    std::vector<Notice> pending;   // not yet taken by the interface
};
}  // namespace

KeyValueStore& Current() {
    StoreSlot& s = RunState<StoreSlot>();
    if (!s.current) {
        s.owned = std::make_unique<MemoryStore>();
        s.current = s.owned.get();
    }
    return *s.current;
}

void Set(std::unique_ptr<KeyValueStore> store) {
    StoreSlot& s = RunState<StoreSlot>();
    s.owned = std::move(store);
    s.current = s.owned.get();
}

void SetBorrowed(KeyValueStore* store) {
    StoreSlot& s = RunState<StoreSlot>();
    s.owned.reset();
    s.current = store;
}

void Notify(Notice notice) {
    RunContext* run = RunContext::CurrentOrNull();   // a store opened outside a run (a benchmark) tells no one
    if (!run) return;
    NoticeSlot& n = run->Get<NoticeSlot>();
    if (std::find(n.given.begin(), n.given.end(), notice) != n.given.end()) return;
    n.given.push_back(notice);
    n.pending.push_back(notice);
}

std::vector<Notice> TakeNotices() {
    RunContext* run = RunContext::CurrentOrNull();
    if (!run) return {};
    NoticeSlot* n = run->Find<NoticeSlot>();
    if (!n) return {};
    std::vector<Notice> out;
    out.swap(n->pending);
    return out;
}
}  // namespace gw::Storage
