#pragma once
// WorldContent: the sea scene's layout from data/world.json: the border, the player's start
// and every island with its faction, defence and points.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/CargoResourceList.h"

namespace gw {

class Faction;

// A view point near an island: where the camera stands, what it looks at (both relative to
// the island) and its vertical field of view.
struct CameraPoint {
    Vector3 pos{0.0f};
    Vector3 look{0.0f, 0.0f, 1.0f};
    float fov = 50.0f;
};

struct IslandContent {
    std::string id;
    std::string title;                 // text key of the island's name
    Vector2 pos{0.0f};                 // world x, z
    float radius = 50.0f;              // footprint radius of the island itself
    Faction* faction = nullptr;        // the island's own faction
    bool capturedByDefault = false;
    int shipsCount = 3;
    int shipsSkill = 0;
    int towersSkill = 0;
    float zoneRadius = 140.0f;         // capture zone around the island
    std::vector<Vector2> towerPoints;  // relative to the island, x and z
    Vector2 parking{0.0f, 80.0f};      // relative to the island
    uint32_t seed = 1;                 // shapes the island's outline and dressing
    CargoResourceList market;          // the island market's goods, in the order shown
    // The parked views: the default one, the ship (character), the flag and the trader.
    CameraPoint parkingCamera, characterCamera, flagCamera, traderCamera;
};

struct WorldContent {
    static constexpr const char* kFile = "world.json";
    Vector2 borderCenter{-75.0f, -50.0f};
    Vector2 borderSize{1875.0f, 1650.0f};
    float borderWidth = 5.0f;
    float borderUvSize = 5.0f;
    int borderSegments = 100;
    Vector2 startPos{0.0f, 90.0f};
    float startYaw = 0.0f;
    std::vector<IslandContent> islands;
    int marketRestockSeconds = 600;    // one period of the island markets' stock
    float portSlideIn = 1.0f;          // seconds of the camera's slides into and inside a port
    float portSlideOut = 1.0f;         // seconds of the slide back to sea
    int portRepairSeconds = 90;        // a repair in port from nothing to full

    static void Load();                      // read the file; ContentError on bad content
    static void EnsureLoaded();
    static const WorldContent& Get();
    static const IslandContent* FindIsland(const std::string& id);   // may be null
};

}  // namespace gw
