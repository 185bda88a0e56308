/*
 * Gold is a stored integer kept in the state of the run, while cargo amounts are left to each
 * CargoResource. The list operations apply the single ones entry by entry, and those that change
 * amounts do so inside one batch. A null resource stands for gold in Add alone: Have answers false
 * for it and Remove does nothing.
 */
#include "game/core/PlayersResources.h"

#include "engine/core/Math.h"
#include "engine/core/RunContext.h"
#include "game/core/PlayerData.h"

namespace gw {
namespace {
struct Wallet {
    PlayerDataValueInt gold{"res_gold", 0};
    Wallet() { gold.Range(0, INT32_MAX); }   // a purse is never below empty
};
}  // namespace

// Wallet's constructor sets the range before anyone can get the reference, so the first read is
// already held to it.
PlayerDataValueInt& PlayersResources::gold() { return RunState<Wallet>().gold; }

bool PlayersResources::Have(CargoResource* resource, int32_t count) {
    if (!resource) return false;
    return resource->count() >= count;
}

bool PlayersResources::HaveEveryItem(const std::vector<ResourceValue>* list) {
    if (!list) return false;
    for (const ResourceValue& v : *list)
        if (!Have(v.resource, v.count)) return false;
    return true;
}

bool PlayersResources::HaveAnyItem(const std::vector<ResourceValue>* list) {
    if (!list) return false;
    for (const ResourceValue& v : *list)
        if (Have(v.resource, v.count)) return true;
    return false;
}

void PlayersResources::Remove(CargoResource* resource, int32_t count) {
    if (resource) resource->Dec(count);
}

// Nothing here checks that the amounts are there; ask HaveEveryItem with the same list first.
void PlayersResources::RemoveResources(const std::vector<ResourceValue>* list) {
    if (!list) return;
    PlayerData::Batch batch;   // a price paid in several kinds is paid whole or not at all
    for (const ResourceValue& v : *list) Remove(v.resource, v.count);
}

void PlayersResources::Add(CargoResource* resource, int32_t count) {
    // With 2147483600 in the purse, adding 100 gives 2147483647, where a plain sum would overflow.
    if (!resource) gold().SetValue(Mathf::AddSaturated(gold().value(), count));   // a fortune stops at the top
    else resource->Inc(count);
}

void PlayersResources::AddResources(const std::vector<ResourceValue>* list) {
    if (!list) return;
    PlayerData::Batch batch;
    // Gold's cache changes at once even inside the batch, so a second gold entry adds to the
    // first.
    for (const ResourceValue& v : *list) Add(v.resource, v.count);
}

}  // namespace gw
