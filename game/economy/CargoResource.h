#pragma once
// CargoResource: a kind of cargo (a data asset) with its stored count under "res_" + id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace gw {

class CargoResource {
public:
    CargoResource() = default;
    explicit CargoResource(std::string id_) : id(std::move(id_)) {}
    virtual ~CargoResource() = default;

    int32_t count();                          // cached stored count, loaded on first read
    void SetCount(int32_t v);                 // cache, store, raise onChanged
    virtual int32_t maxCount() const { return maxCountField; }   // capacity shown; 0 or less: none
    int32_t SummCount();                      // own count plus the additional kinds' counts, one level deep
    void Inc(int32_t amount);                 // count + amount, held at the 32-bit ends (negative lowers)
    bool Dec(int32_t amount);                 // false and no write when short; else count - amount
    void CastOnChanged() { onChanged.Raise(); }
    std::string StorageKey() const { return "res_" + id; }

    // --- authored fields ---
    std::string id;
    std::string icon;                         // name of the sprite drawn for this kind
    std::string title;                        // text key of its name
    int32_t priceInGold = 1;
    int32_t maxCountField = 0;
    std::vector<CargoResource*> additionalResources;  // may be empty

    Event<> onChanged;
    bool isInited = false;
    int32_t cachedCount = 0;
};

// An amount of a cargo kind; without a kind the amount is gold.
struct ResourceValue {
    CargoResource* resource = nullptr;        // may be null: gold
    int32_t count = 0;
};

}  // namespace gw
