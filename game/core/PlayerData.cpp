/*
 * Setters write to the current store and pass the key to Written, which flushes and announces it
 * at once or, inside a batch, only queues it. Batch counts its nesting in the state of the run, so
 * commit, flush and announcements wait for the outermost destructor. Getters go straight to the
 * store and ignore the batch state.
 */
#include "game/core/PlayerData.h"

#include <vector>

#include "engine/core/RunContext.h"
#include "engine/storage/Storage.h"

namespace gw {
namespace {
struct PlayerDataState {
    Event<const std::string&> onValueChanged;
    int batchDepth = 0;
    KeyValueStore* batchStore = nullptr;     // the store the open batch began on
    std::vector<std::string> batchKeys;      // keys written in the open batch, announced at its end
};

void Written(const std::string& key) {
    PlayerDataState& st = RunState<PlayerDataState>();
    if (st.batchDepth > 0) {
        // A key written twice in one batch is queued twice and so announced twice.
        st.batchKeys.push_back(key);
        return;
    }
    Storage::Current().Flush();
    st.onValueChanged.Raise(key);
}
}  // namespace

void PlayerData::SetInt(const std::string& key, int32_t value) {
    Storage::Current().SetInt(key, value);
    Written(key);
}

int32_t PlayerData::GetInt(const std::string& key, int32_t defaultValue) {
    return Storage::Current().GetInt(key, defaultValue);
}

void PlayerData::SetInt64(const std::string& key, int64_t value) {
    Storage::Current().SetInt64(key, value);
    Written(key);
}

int64_t PlayerData::GetInt64(const std::string& key, int64_t defaultValue) {
    return Storage::Current().GetInt64(key, defaultValue);
}

void PlayerData::SetString(const std::string& key, const std::string& value) {
    Storage::Current().SetString(key, value);
    Written(key);
}

std::string PlayerData::GetString(const std::string& key, const std::string& defaultValue) {
    return Storage::Current().GetString(key, defaultValue);
}

Event<const std::string&>& PlayerData::onValueChanged() { return RunState<PlayerDataState>().onValueChanged; }

PlayerData::Batch::Batch() {
    PlayerDataState& st = RunState<PlayerDataState>();
    if (st.batchDepth++ > 0) return;
    st.batchStore = &Storage::Current();
    st.batchStore->BeginBatch();
}

PlayerData::Batch::~Batch() {
    PlayerDataState& st = RunState<PlayerDataState>();
    if (--st.batchDepth > 0) return;
    // The transaction ends on the store it began on, even if Current() would give another by now.
    KeyValueStore* store = st.batchStore;
    st.batchStore = nullptr;
    store->CommitBatch();
    store->Flush();
    std::vector<std::string> keys;
    // Depth is already 0 and the list is emptied before handlers run, so a batch opened by a
    // handler queues into a fresh list, not the one being walked.
    keys.swap(st.batchKeys);
    for (const std::string& k : keys) st.onValueChanged.Raise(k);
}

}  // namespace gw
