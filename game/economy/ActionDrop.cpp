/*
 * Turns the thrower's hull value into a level, draws loot for it from dropCalculator and throws
 * one pick-up per drawn item around the object. Nothing is credited at the throw: each pick-up
 * carries a payout closure that credits the loot when it is called with a ShipPickerReciever, then
 * calls onPicked. Repair, gold and cargo are thrown in that order and share one running angle and
 * the count n, which sets the spacing of the cargo.
 */
#include "game/economy/ActionDrop.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

void ActionDrop::Awake() { shipParams_ = GetComponent<ShipParams>(); }

void ActionDrop::PlaceDrop() {
    ShipParams* p = shipParams_.get();
    GameObject* holder = SceneInfo::levelHolder();
    PlaceDrop(p ? p->Hull() : 0, holder ? &holder->transform() : nullptr, nullptr);
}

ShipsPickerResourcesList* ActionDrop::SpawnDrop(const Template* t, Transform* parent, CargoResource* resource,
                                                float angle, std::function<void(ShipPickerReciever&)> payout) {
    // Without a template the item is dropped together with its payout, though the caller's count n
    // still includes it.
    if (!t) return nullptr;
    Vector3 at = transform().position() + Vector3(0, 1, 0);
    Quaternion rot = Quat::Euler(0, Random::Range(0.0f, 360.0f), 0);
    GameObject* go = Instantiate(*t, at, rot, parent);
    auto* picker = go ? go->GetComponent<ShipsPickerResourcesList>() : nullptr;
    // The angle is in radians and gives a horizontal direction, while the Euler rotation above is
    // in degrees.
    if (picker) picker->Init(Vector3(std::cos(angle), 0, std::sin(angle)), resource, std::move(payout));
    return picker;
}

void ActionDrop::PlaceDrop(int32_t levelParam, Transform* parent, std::function<void()> onPicked) {
    if (!dropCalculator) return;
    int32_t level = ShipParams::ConvertParamToLevel(levelParam);
    // The player's own hull sets the repair chance below; the thrower's level only feeds the loot
    // table.
    int32_t h = ShipParams::ConvertParamToLevel(ShipParams::ClampSteps(ShipPlayersParams::Get().Hull.value()));
    int32_t gold = 0;
    std::vector<ResourceValue> cargo = dropCalculator->GetResourcesByShipLvl(level, gold);
    float angle = Random::Range(0.0f, 360.0f) * 0.017453292f;
    int n = static_cast<int>(cargo.size());
    // The payouts share this one callback, so onPicked can run once for each pick-up collected,
    // not once for the whole drop.
    auto picked = std::make_shared<std::function<void()>>(std::move(onPicked));

    // With the default ends, player level 0 gives a chance of 0.3, level 8 gives 0.175 and level
    // 16 gives 0.05.
    float chance = Mathf::Lerp(hpModProbStart, hpModProbEnd, static_cast<float>(h) / 16.0f);
    if (chance > Random::Range(0.0f, 1.0f)) {
        float amount = hpModAmount;
        std::string icon = hpModIcon;
        SpawnDrop(dropTemplateHP, parent, nullptr, angle, [amount, icon, picked](ShipPickerReciever& c) {
            Ship* ship = c.ship.get();
            DamageReciever* d = ship ? ship->GetComponent<DamageReciever>() : nullptr;
            // A collector without a DamageReciever gets no repair, and onPicked isn't called for
            // it.
            if (!d) return;
            d->AddHPRelative(amount);
            if (!icon.empty()) c.ShowPopupLine(Mathf::RoundToInt(amount * 100.0f), ShipPickerReciever::kRepairColor, icon);
            if (*picked) (*picked)();
        });
        ++n;
    }
    if (gold > 0) {
        angle += Random::Range(0.0f, 3.1415927f);
        SpawnDrop(dropTemplateGold, parent, nullptr, angle, [gold, picked](ShipPickerReciever& c) {
            PlayersResources::Add(nullptr, gold);
            c.ShowPopup(gold, nullptr);
            if (*picked) (*picked)();
        });
        ++n;
    }
    for (const ResourceValue& r : cargo) {
        // Three cargo kinds with both repair and gold make n 5, so the cargo steps by a fifth of a
        // turn, 72 degrees. Inside this loop n is at least 1, so the division holds.
        angle += 6.2831855f / static_cast<float>(n);
        CargoResource* res = r.resource;
        int32_t count = r.count;
        SpawnDrop(dropTemplate, parent, res, angle, [res, count, picked](ShipPickerReciever& c) {
            PlayersResources::Add(res, count);
            c.ShowPopupLine(count, ShipPickerReciever::kCargoColor, res ? res->icon : std::string());
            if (*picked) (*picked)();
        });
    }
}

}  // namespace gw
