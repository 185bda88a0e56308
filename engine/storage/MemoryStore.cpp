/*
 * Holds settings in one hash map whose entries carry a kind flag; the typed getters share one
 * lookup, and a value of the other kind reads as the caller's default.
 */
#include "engine/storage/KeyValueStore.h"

namespace gw {

MemoryStore::Value* MemoryStore::FindValue(const std::string& key) {
    auto it = values_.find(key);
    // Points into the map: survives a rehash, but not the erase of its key.
    return it == values_.end() ? nullptr : &it->second;
}

int32_t MemoryStore::GetInt(const std::string& key, int32_t def) {
    Value* v = FindValue(key);
    // A stored 3000000000 gives def here, while GetInt64 returns it whole.
    return (v && !v->isString && v->i >= INT32_MIN && v->i <= INT32_MAX) ? static_cast<int32_t>(v->i) : def;
}

void MemoryStore::SetInt(const std::string& key, int32_t value) {
    ++writes;
    values_[key] = Value{false, value, {}};
}

int64_t MemoryStore::GetInt64(const std::string& key, int64_t def) {
    Value* v = FindValue(key);
    return (v && !v->isString) ? v->i : def;
}

void MemoryStore::SetInt64(const std::string& key, int64_t value) {
    ++writes;
    values_[key] = Value{false, value, {}};
}

std::string MemoryStore::GetString(const std::string& key, const std::string& def) {
    Value* v = FindValue(key);
    return (v && v->isString) ? v->s : def;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    ++writes;
    // Replaces the whole entry, so an integer held under this key before is gone.
    values_[key] = Value{true, 0, value};
}

bool MemoryStore::HasKey(const std::string& key) { return FindValue(key) != nullptr; }
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryStore::DeleteAll() { values_.clear(); }

std::vector<std::string> MemoryStore::Keys() {
    std::vector<std::string> out;
    // Copies in no set order; the caller may delete keys while walking the result.
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace gw
