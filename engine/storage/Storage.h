#pragma once
// Storage: the run's one key-value store, reached by the game's stored values.
#include <memory>

#include "engine/storage/KeyValueStore.h"

namespace gw::Storage {
KeyValueStore& Current();                          // the run's store; an in-memory one if none was set
void Set(std::unique_ptr<KeyValueStore> store);    // hand the run a store (owned)
void SetBorrowed(KeyValueStore* store);            // use a store owned elsewhere (tests)
}  // namespace gw::Storage
