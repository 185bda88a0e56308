#include "engine/storage/Storage.h"

#include "engine/core/RunContext.h"

namespace gw::Storage {
namespace {
struct StoreSlot {
    std::unique_ptr<KeyValueStore> owned;
    KeyValueStore* current = nullptr;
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
}  // namespace gw::Storage
