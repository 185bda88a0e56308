#pragma once
// DangerTunables: the numbers an editor sets for fishing and the sea's dangers, read once
// per run from data/monsters.json: the fishing panel's boost and the nets, the tentacle
// monster, monster zones, the megalodon and its kinds, the ambient sharks, the crab
// guardian and the rock zones. Every number has a checked range; a bad one is a content
// error naming the file and the field.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct FishingTuning {
    int boostCost = 150;              // gold for an empty ground's refill at once
    float netShowSpeed = 1.0f, netHideSpeed = 2.0f;
    float popupHeight = 5.0f;         // the catch line above the ship
    float zoneHeight = 20.0f;         // vertical extent of a ground's trigger
};

struct TentacleTuning {
    float hp = 500.0f, hpPerLevel = 300.0f;   // hit points grow with the zone's level
    float protection = 4.0f;
    float agroRadius = 60.0f;
    int tentacles = 6;
    Vector2 ringRadius{22.0f, 22.0f};
    float minY = -24.0f, maxY = -3.0f, deathMinY = -16.0f;
    float spawnTime = 3.0f, spawnHeadDelay = 2.0f, spawnHeadTime = 2.0f;
    float frontDistance = 8.0f;
    int segments = 7;
    float segmentLength = 3.1f, baseRadius = 1.7f, headSize = 5.0f;
    float attackDist = 22.0f, attackTimeout = 3.5f, angularSpeed = 90.0f, takeDamageTimeout = 2.0f;
    float tentacleDamage = 14.0f, headDamage = 22.0f, damagePerLevel = 6.0f;
    int lootLevel = 6, lootLevelPerLevel = 3;   // ship level of the three drops
};

struct MonsterZoneTuning {
    float radiusZone = 150.0f, radiusAttack = 120.0f;
    int pointsPerFrame = 3;
    int quietMin = 90, quietMax = 180;        // seconds; [min, max)
    bool restartAfterKill = true;
    Color mistColor{0.62f, 0.58f, 0.74f, 0.85f};
};

struct MegalodonKind {
    float prob = 1.0f;
    float minDistance = 0.0f;                 // it comes only this far from home or farther
    Color tint = Color::White();
    float damage = 25.0f;
    int level = 2;
    float scale = 1.0f;
};

struct MegalodonTuning {
    int summonMin = 240, summonMax = 480;     // seconds between chances to come
    float homeDistance = 350.0f;              // it comes only this far from home
    float length = 15.0f;
    float targetRadius = 25.0f, spawnRadius = 50.0f, flyHeight = 0.0f;
    float swimSpeed = 20.0f, turnSpeed = 40.0f;
    float playersSafeRadius = 25.0f, attackTimeout = 15.0f, idleLifeTime = 60.0f;
    float pushForce = 100.0f;
    std::vector<MegalodonKind> kinds;         // a kind's level sets its loot's too
};

struct SharkTuning {
    int count = 3;
    float length = 6.0f, speed = 5.0f, walkZone = 320.0f, huntingZone = 50.0f;
};

struct CrabTuning {
    float hp = 260.0f, protection = 10.0f;
    float agroRadius = 25.0f, guardRadius = 35.0f, damageRadius = 14.0f;
    float attackTimeout = 3.0f, takeDamageTimeout = 3.0f;
    float velocity = 10.0f, turnSpeed = 120.0f, mass = 0.2f, drag = 5.0f;
    float size = 9.0f, clawDamage = 16.0f;
    int lootLevel = 10;
};

struct RockZoneTuning {
    float radiusActive = 450.0f, radiusInactive = 550.0f;
    int zonesPerFrame = 1;
    int refreshTime = 3600;
    int minGuardianIndex = 4;
    float rocksRadius = 34.0f;
    int rockCount = 7;
    std::string treasureLoot = "treasure";    // loot table of the treasure (cargo.json)
};

struct DangerTunables {
    static constexpr const char* kFile = "monsters.json";
    FishingTuning fishing;
    TentacleTuning tentacle;
    MonsterZoneTuning monsterZones;
    MegalodonTuning megalodon;
    SharkTuning sharks;
    CrabTuning crab;
    RockZoneTuning rockZones;

    static void Load();                        // ContentError names monsters.json and the field
    static void EnsureLoaded();
    static const DangerTunables& Get();
};

}  // namespace gw
