/*
 * Gathers the cannons of the ship's current model, passes them the fire settings every frame and
 * fires those that are loaded and see an enemy. ShipCannonGroups watches for a new model, and its
 * generation tells Update when to collect the cannon interfaces again.
 */
#include "game/combat/ShipFire.h"

#include "game/combat/IShipCannon.h"

#include "game/combat/ShipCannonGroup.h"
#include "game/core/PlayerSettings.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

const std::vector<Ref<ShipCannonGroup>>& ShipCannonGroups::Of(Ship* ship) {
    GameObject* model = ship ? ship->ship() : nullptr;
    // A destroyed model can read as null in model_, the same as having no model. Leftover groups
    // then still force the list to be cleared and the generation to grow.
    if (model != model_.get() || (!model && !groups_.empty())) {
        model_ = model;
        groups_.clear();
        if (model)
            for (ShipCannonGroup* g : model->GetComponentsInChildren<ShipCannonGroup>(true)) groups_.emplace_back(g);
        ++generation_;
    }
    return groups_;
}

void ShipFire::Awake() {
    ship = GetComponent<Ship>();
    // A default source is set here so that fnDamage can be called before Start finds a ShipParams.
    fnDamage = [this] { return defaultDamage; };
}

void ShipFire::Start() {
    if (ShipParams* p = GetComponent<ShipParams>()) {
        Ref<ShipParams> params(p);
        fnDamage = [params, this] { return params ? params->GetCannonsDamage() : defaultDamage; };
    }
}

void ShipFire::OnEnable() {
    if (showFireZone) {
        auto& setting = PlayerSettings::Get().isFireZoneRenderEnabled;
        useFireZoneRender = setting.value();
        settingToken_ = setting.onChanged.Subscribe(
            [this] { useFireZoneRender = showFireZone && PlayerSettings::Get().isFireZoneRenderEnabled.value(); });
    } else {
        useFireZoneRender = false;
    }
}

// Token 0 means no subscription, as when showFireZone was off in OnEnable.
void ShipFire::OnDisable() {
    if (settingToken_) PlayerSettings::Get().isFireZoneRenderEnabled.onChanged.Unsubscribe(settingToken_);
    settingToken_ = 0;
}

void ShipFire::Update() {
    groups_.Of(ship.get());
    if (cannonsGeneration_ != groups_.generation()) {
        cannonsGeneration_ = groups_.generation();
        cannons_.clear();
        if (GameObject* model = groups_.model())
            for (Component* c : model->GetComponentsInChildren<Component>(true))
                if (auto* cannon = dynamic_cast<IShipCannon*>(c)) cannons_.emplace_back(c, cannon);
    }
    if (cannons_.empty()) return;
    const float damage = fnDamage();
    bool fired = false;
    for (const auto& [owner, g] : cannons_) {
        // The owner reference guards the plain interface pointer beside it, which cannot tell that
        // its component is gone.
        if (!owner) continue;
        g->SetParams(groups_.model(), useFireZoneRender, useAutoAiming, fireDistMultiplier, fireFarDistMultiplier);
        if (g->IsReadyToFire() && g->IsEnemyInSight()) {
            g->DoFire(bulletTemplate, damage, false);
            // DoFire may find nobody to aim at and leave the group loaded, so only a started
            // reload counts as a shot.
            fired = fired || !g->IsReadyToFire();
        }
    }
    if (fired) onFired.Raise();
}

}  // namespace gw
