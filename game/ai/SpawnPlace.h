#pragma once
// SpawnPlace: a place inside a rock zone that lays out treasure (five loot drops for the
// roaming skill at its position) and, in the farther zones, a guardian monster. It spawns
// once per life of its object: switching its zone off and on again spawns nothing more.
// Treasure taken or a guardian killed within the zone's refresh time is not laid out again.
#include <cstdint>

#include "engine/scene/Component.h"

namespace gw {

class ActionDrop;
class RocksZone;
class Template;

class SpawnPlace : public Component {
public:
    Ref<ActionDrop> actionDrop;                  // places the treasure, may be null
    int32_t minZoneIndex = 15;                   // lowest rock-zone index that gets a guardian
    const Template* monsterDefender = nullptr;   // the guardian (a damage receiver), may be null
    bool isSpawned = false;                      // survives switching off and on
    Ref<RocksZone> currentZone;                  // found in the parents when enabled

    static constexpr int kDrops = 5;

    void OnEnable() override;

private:
    Routine Spawn();
    RoutineHandle pending_;
};

}  // namespace gw
