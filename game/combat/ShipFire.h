#pragma once
// ShipFire: automatic fire control. Every frame each cannon group of the ship's model that
// is loaded and sees an enemy fires; AI ships fire through it and listen to onFired.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace gw {

class Ship;
class ShipCannonBullet;
class ShipCannonGroup;
class IShipCannon;

// The cannon groups of a ship's current model, gathered again when the model changes.
class ShipCannonGroups {
public:
    const std::vector<Ref<ShipCannonGroup>>& Of(Ship* ship);   // empty without a model
    GameObject* model() const { return model_.get(); }
    uint64_t generation() const { return generation_; }         // grows at every new model

private:
    Ref<GameObject> model_;
    std::vector<Ref<ShipCannonGroup>> groups_;
    uint64_t generation_ = 0;
};

class ShipFire : public Component {
public:
    // --- authored fields ---
    TemplateRef<ShipCannonBullet> bulletTemplate;
    float defaultDamage = 10.0f;        // without ShipParams
    bool showFireZone = false;          // this ship may draw its zones (the player's ship)
    bool useAutoAiming = false;
    float fireDistMultiplier = 1.0f;
    float fireFarDistMultiplier = 1.0f;

    Action onFired;                     // a frame in which at least one group fired
    Ref<Ship> ship;
    std::function<float()> fnDamage;    // damage per projectile, read at every shot
    bool useFireZoneRender = false;     // showFireZone and the player's setting

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ShipCannonGroups groups_;
    // Every cannon group of the model through its interface: broadsides and tower guns alike.
    std::vector<std::pair<Ref<Component>, IShipCannon*>> cannons_;
    uint64_t cannonsGeneration_ = 0;
    EventToken settingToken_ = 0;
};

}  // namespace gw
