/*
 * Turns a price into a yes or no, then into resource changes; once CanPay has passed, Make does
 * not test the amounts again.
 */
#include "game/core/Purchase.h"

#include "game/core/PlayerData.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"

namespace gw {

bool Purchase::CanPay() const {
    // A negative price is refused here, since a price of -5 would pass the balance test.
    if (gold < 0 || PlayersResources::gold().value() < gold) return false;
    for (const ResourceValue& v : cargo)
        if (!PlayersResources::Have(v.resource, v.count)) return false;
    return true;
}

bool Purchase::Make() const {
    if (!CanPay()) {
        if (PlayersResources::gold().value() < gold) SceneInfo::CastResourceNotEnough(nullptr);
        // Entries without a kind are skipped because a null resource would announce a gold
        // shortage.
        for (const ResourceValue& v : cargo)
            if (v.resource && !PlayersResources::Have(v.resource, v.count)) SceneInfo::CastResourceNotEnough(v.resource);
        return false;
    }
    // Lives until the function returns, so the writes made by goods join the payment.
    PlayerData::Batch batch;
    if (gold > 0) PlayersResources::gold().SetValue(PlayersResources::gold().value() - gold);
    for (const ResourceValue& v : cargo) PlayersResources::Remove(v.resource, v.count);
    for (const ResourceValue& v : receive) PlayersResources::Add(v.resource, v.count);
    if (goods) goods();
    return true;
}

}  // namespace gw
