#pragma once
// ActionGameSpawnShip: a designer-placed spawn point that creates a group of ships around
// itself when its action is triggered, and reports when the whole group is gone.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/ai/Faction.h"
#include "game/customisation/RandomGroups.h"

namespace gw {

class DamageReciever;
class Ship;

class ActionGameSpawnShip : public Component {
public:
    TemplateRef<Ship> enemyShipTemplate;
    RandomGroups<Faction*> factionGroups;   // one faction drawn per group
    float spawnRadius = 35.0f;              // the group's centre lies within this of the action
    int32_t shipSkillMin = 0, shipSkillMax = 0;     // both ends included, drawn per ship
    int32_t shipsCountMin = 1, shipsCountMax = 3;   // both ends included
    Action onSpawnedShipDestroyed;          // the last ship of the group is gone (and on disable)

    void SpawnEnemyShip();                  // one group now
    const std::vector<Ref<DamageReciever>>& spawnedDamageRecievers() const { return spawned_; }

    void OnDisable() override;

private:
    void OnShipDestroyed(DamageReciever* r);
    std::vector<Ref<DamageReciever>> spawned_;
    std::vector<EventToken> tokens_;        // parallel to spawned_
};

}  // namespace gw
