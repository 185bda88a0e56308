/*
 * Turns the state of a running game into named hashes, and carries the key-value store to and from
 * JSON. Fields hashes the script runner's state line key by key, then adds one hash each for the
 * raw bytes of the hit-point holders, the random generator, the clocks and the store.
 * StoreSnapshot and RestoreStore share one JSON form: the first reads the current store, the
 * second replaces its contents.
 */
#include "game/debug/ReplayState.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Storage.h"
#include "game/combat/DamageReciever.h"
#include "game/debug/ScriptRunner.h"

namespace gw::ReplayState {
namespace {
// Appends the value's own bytes, so two floats match only when their bits do: 0.0 and -0.0 compare
// equal but give different bytes. T must be trivially copyable and without padding, whose bytes
// are not fixed.
template <typename T>
void AddBits(std::string& out, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.append(b, sizeof(T));
}
}  // namespace

std::vector<ReplayField> Fields() {
    std::vector<ReplayField> out;
    const nlohmann::json line = ScriptRunner::StateLine();
    // nlohmann::json keeps object keys sorted, so these fields come in alphabetical order, not in
    // the order StateLine sets them.
    for (auto it = line.begin(); it != line.end(); ++it) out.push_back({it.key(), Replay::Hash(it.value().dump())});

    // Every enabled hit-point holder, in enabling order: where it is and how it stands, to the bit.
    std::string receivers;
    for (const DamageReciever* r : DamageReciever::All()) {
        const GameObject& go = r->gameObject();
        receivers += go.name;
        const Vector3 p = go.transform().position();
        AddBits(receivers, p.x);
        AddBits(receivers, p.y);
        AddBits(receivers, p.z);
        AddBits(receivers, r->hp);
    }
    out.push_back({"receivers", Replay::Hash(receivers)});

    std::string random;
    AddBits(random, Random::Fingerprint());
    out.push_back({"random", Replay::Hash(random)});

    std::string clocks;
    AddBits(clocks, Time::frameCount());
    AddBits(clocks, Time::timeD());
    AddBits(clocks, Time::timeSinceLevelLoadD());
    AddBits(clocks, Time::realtimeSinceStartupD());
    out.push_back({"clocks", Replay::Hash(clocks)});

    // The stored values, in key order: a purchase or a capture shows here first.
    std::string stored;
    if (KeyValueStore* store = &Storage::Current()) {
        std::vector<std::string> keys = store->Keys();
        // Sorting makes the hash depend on the contents alone, whatever order Keys returns.
        std::sort(keys.begin(), keys.end());
        for (const std::string& k : keys) {
            stored += k;
            stored.push_back('=');
            stored += store->GetString(k, "");
            // The kind of the value is not known here, so both reads go in: a text adds 0 as its
            // integer.
            AddBits(stored, store->GetInt(k, 0));
            stored.push_back('\n');
        }
    }
    out.push_back({"store", Replay::Hash(stored)});
    return out;
}

nlohmann::json StoreSnapshot() {
    KeyValueStore& store = Storage::Current();
    nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
    for (const std::string& k : store.Keys()) {
        // An integer reads as itself whatever the default; a text reads as either default.
        const int32_t lo = store.GetInt(k, INT32_MIN), hi = store.GetInt(k, INT32_MAX);
        // A stored 5 reads as 5 both times and is an integer. A text reads as two different
        // defaults. One default alone would not do, since an integer of that very value could be
        // stored.
        if (lo == hi) ints[k] = lo;
        else strings[k] = store.GetString(k, "");
    }
    return {{"ints", ints}, {"strings", strings}};
}

// Both maps are checked to the end before the store is touched, so a false return leaves the
// stored values as they were.
bool RestoreStore(const nlohmann::json& snapshot, std::string& error) {
    if (!snapshot.is_object() || !snapshot.contains("ints") || !snapshot["ints"].is_object() ||
        !snapshot.contains("strings") || !snapshot["strings"].is_object()) {
        error = "the recording's store is not {\"ints\": {...}, \"strings\": {...}}";
        return false;
    }
    for (auto& [k, v] : snapshot["ints"].items()) {
        if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
            error = "the recording's stored value '" + k + "' is not a 32-bit integer";
            return false;
        }
    }
    for (auto& [k, v] : snapshot["strings"].items()) {
        if (!v.is_string()) {
            error = "the recording's stored value '" + k + "' is not a text";
            return false;
        }
    }
    KeyValueStore& store = Storage::Current();
    store.BeginBatch();
    store.DeleteAll();
    for (auto& [k, v] : snapshot["ints"].items()) store.SetInt(k, static_cast<int32_t>(v.get<int64_t>()));
    for (auto& [k, v] : snapshot["strings"].items()) store.SetString(k, v.get<std::string>());
    store.CommitBatch();
    return true;
}

}  // namespace gw::ReplayState
