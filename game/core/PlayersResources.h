#pragma once
// PlayersResources: the gold wallet and the list operations over amounts of cargo and gold.
#include <vector>

#include "game/core/PlayerDataValueInt.h"
#include "game/economy/CargoResource.h"

namespace gw {

class PlayersResources {
public:
    static PlayerDataValueInt& gold();                                    // "res_gold"
    static bool Have(CargoResource* resource, int32_t count);             // false for no resource
    static bool HaveEveryItem(const std::vector<ResourceValue>* list);    // false for no list; true if empty
    static bool HaveAnyItem(const std::vector<ResourceValue>* list);      // false for no list or empty
    static void Remove(CargoResource* resource, int32_t count);           // the resource's Dec
    static void RemoveResources(const std::vector<ResourceValue>* list);
    static void Add(CargoResource* resource, int32_t count);              // no resource: to gold
    static void AddResources(const std::vector<ResourceValue>* list);
};

}  // namespace gw
