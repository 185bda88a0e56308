#pragma once
// TentacleMonster: the body of the tentacle monster, a damage receiver. When it is
// switched on a ring of tentacles rises right in front of the player's ship, then its
// head. It stays up while the player is near; when the player escapes it sinks, and it
// rises once more in front of the ship; after the second escape it stays down. Killed,
// its parts die one after another, it sinks and leaves three loot drops.
//
// Switched on and off by its monster zone, which listens to onHide and onKilled.
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/DamageReciever.h"

namespace gw {

class ActionDrop;
class TentacleMonsterItem;

class TentacleMonster : public DamageReciever {
public:
    // --- editor fields ---
    Ref<Faction> monsterFaction;               // becomes the receiver's faction at the start
    float protection = 0.0f;                   // the receiver's protection
    float agroRadius = 25.0f;                  // it stays up while the player is nearer
    float tentacleRadiusX = 30.0f;             // half-width of the tentacle ring (local x)
    float tentacleRadiusZ = 30.0f;             // half-depth (local z)
    Ref<TentacleMonsterItem> head;
    std::vector<Ref<TentacleMonsterItem>> tentacles;
    Ref<ActionDrop> dropSpawner;               // places the loot; its own ship parameters give the level
    float minY = -10.0f;                       // local height of a part fully under water
    float maxY = -3.0f;                        // ... fully risen
    float deathMinY = -7.0f;                   // ... of a dead monster sunk
    float spawnTime = 3.0f;                    // seconds to rise or sink
    float spawnHeadDelay = 2.0f;               // between the tentacles up and the head rising
    float spawnHeadTime = 2.0f;                // seconds for the head to rise
    float frontDistance = 8.0f;                // it rises this far ahead of the player's bow

    Action onHide;                             // sunk after the player escaped
    Action onKilled;                           // the dead monster sank, just before it is destroyed

    // --- state, for the zone and for tests ---
    enum class Phase { Under, Rising, Up, Retreating, Resting, Dying };
    Phase phase() const { return phase_; }
    int retreats() const { return retreats_; }

    Faction* GetFaction() const { return monsterFaction.get(); }
    float FnDefaultProtection() override { return protection; }

    void Start() override;
    void OnEnable() override;

private:
    Routine Rise();
    Routine Die();
    Vector3 PointInFront() const;
    void PlaceInFront();
    void SetHeights(bool tentaclesToo, bool headToo, float y);
    void SetPartsActive(bool active);
    RoutineHandle rise_;
    Phase phase_ = Phase::Under;
    int retreats_ = 0;
    bool dying_ = false;
    bool started_ = false;
};

}  // namespace gw
