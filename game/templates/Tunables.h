#pragma once
// Tunables: the numbers an editor sets for the sea's templates, read from data/ once per run:
// ships.json (hull physics, guns and cannon reach by hull level, the ball, the tower, how far
// computer ships look for a fight), cameras.json (camera rigs) and spawners.json (the roaming
// pirates and the raids). Every number has a checked range; a bad one is a content error
// naming the file and the field.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace gw {

struct HullTuning {
    float mass = 0.25f;          // rigid body
    float drag = 1.0f;           // linear damping: with the push it sets the top speed
    float angularDrag = 2.0f;
    Vector3 size{4.0f, 7.0f, 12.0f};   // box collider: beam, height, length
    float centerY = 1.5f;        // collider centre above the water line
    float turnScale = 2.4f;      // times the turning speed of the parameters (a U-turn in about 5 s at level 0)
    float heel = 8.0f;           // the model's list while turning, degrees
    float heelSpeed = 12.0f;     // degrees per second
};

struct ShipLevelTuning {
    int gunsPerSide = 1;         // guns of each broadside
    int bowGuns = 0;             // chasers facing forward (0: no bow group)
    int sternGuns = 0;           // facing back (0: no stern group)
    float broadsideRange = 50.0f;    // fire distance of a broadside, units
    float broadsideReload = 1.8f;    // seconds
    float chaserRange = 36.0f;
    float chaserReload = 1.5f;
};

struct ShipsTuning {
    static constexpr const char* kFile = "ships.json";
    static constexpr int kLevels = 16;   // hull levels 0..15, one model each
    HullTuning player, computer;
    // Fire zones: the near edge as a share of the hull (length for broadsides, beam for
    // chasers), and how much wider each side of the zone is at its far end.
    float broadsideNearShare = 0.45f, broadsideFarWidth = 34.0f;
    float chaserNearShare = 0.6f, chaserFarWidth = 10.0f;
    std::array<ShipLevelTuning, kLevels> levels{};
    float ballSpeed = 30.0f, ballHeightMin = 1.5f, ballHeightMax = 4.0f;
    float agroPirate = 60.0f, agroDefender = 90.0f, agroBoss = 110.0f, agroRaider = 50.0f;
    float agroEscort = 30.0f;                    // an escort falls on enemies within twice this of the player
    std::array<int32_t, 2> escortCost{3000, 8000};   // gold for the first and the second escort
    float towerRange = 75.0f, towerScatter = 4.0f, towerReload = 3.5f;
    float towerRadius = 3.0f, towerHeight = 14.0f, towerSinkDepth = 16.0f, towerSinkTime = 2.5f;

    const ShipLevelTuning& Level(int hullLevel) const;   // clamped to 0..15
};

struct CameraRig {
    float fieldOfView = 55.0f;   // degrees, vertical
    float farClip = 2600.0f;
    float tilt = 25.0f;          // looking down, degrees
    Vector3 offset{0.0f, 18.0f, -33.0f};   // from the ship, in the frame of the camera's heading, at hull level 0
    Vector3 offsetTop{0.0f, 36.0f, -64.0f};   // the same at the top hull level: the view pulls back as the ship grows
    float followSpeed = 40.0f;   // degrees per second the heading follows the ship's
    float pullSpeed = 12.0f;     // units per second the offset moves after an upgrade
    float clearance = 4.0f;      // room kept between the camera and the top of what is under it
};

struct SpawnersTuning {
    static constexpr const char* kFile = "spawners.json";
    float probPirate = 0.6f;
    float startRadius = 450.0f, zoneRadius = 1600.0f;   // roaming skill: lowest within start, top at zone
    float spawnRadiusMin = 200.0f, spawnRadiusMax = 400.0f;
    float spawnAngleDelta = 60.0f;
    float timeMin = 15.0f, timeMax = 30.0f;
    float distMin = 200.0f, distMax = 500.0f;
    float despawnDistance = 700.0f;   // a roaming ship this far behind the player is taken away
    float raidZoneRadius = 220.0f, raidZoneHeight = 40.0f;   // where a raid waits for the player
};

namespace Tunables {
inline constexpr const char* kCamerasFile = "cameras.json";
void Load();                                  // all three files; ContentError on bad content
void EnsureLoaded();
const ShipsTuning& Ships();
const SpawnersTuning& Spawners();
const CameraRig& Camera(const std::string& name);   // the named rig, or "sea" (which the file must have)
}  // namespace Tunables

}  // namespace gw
