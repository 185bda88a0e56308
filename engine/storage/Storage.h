#pragma once
// Storage: the run's one key-value store, reached by the game's stored values, and the
// notices about it that the player must see on screen.
#include <memory>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace gw::Storage {
KeyValueStore& Current();                          // the run's store; an in-memory one if none was set
void Set(std::unique_ptr<KeyValueStore> store);    // hand the run a store (owned)
void SetBorrowed(KeyValueStore* store);            // use a store owned elsewhere (tests)

enum class Notice {
    SetAside,       // the stored file was damaged or not ours: it was moved aside
    CannotStore,    // nothing of this run can be stored (read-only, full disk, no file)
};
void Notify(Notice notice);                        // queue a notice for the player, once per kind and run
std::vector<Notice> TakeNotices();                 // the queued notices, oldest first; the queue empties
}  // namespace gw::Storage
