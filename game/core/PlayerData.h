#pragma once
// PlayerData: the thin facade over the store through which every stored value is written.
// Every write is flushed at once and announced with the key; the writes made while a
// Batch lives are one transaction with one flush, announced when it ends.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace gw {

class KeyValueStore;

class PlayerData {
public:
    static void SetInt(const std::string& key, int32_t value);              // store, flush, announce
    static int32_t GetInt(const std::string& key, int32_t defaultValue);    // stored or default
    static void SetInt64(const std::string& key, int64_t value);            // a wall-clock moment
    static int64_t GetInt64(const std::string& key, int64_t defaultValue);  // a 32-bit value reads as it is
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static Event<const std::string&>& onValueChanged();                     // raised after every write

    // A value made of several keys (a vector, a position with its heading, a market
    // stock with its refresh tag) is written inside one Batch, so a crash leaves the old
    // or the new value whole, never a mix. Batches nest; the outermost one commits.
    class Batch {
    public:
        Batch();
        ~Batch();    // the outermost: commit, flush once, then announce every key written
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace gw
