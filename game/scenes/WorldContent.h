#pragma once
// WorldContent: the sea scene's layout from data/world.json: the border, the player's start
// and every island with its faction, defence and points.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Faction;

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

    static void Load();                      // read the file; ContentError on bad content
    static void EnsureLoaded();
    static const WorldContent& Get();
    static const IslandContent* FindIsland(const std::string& id);   // may be null
};

}  // namespace gw
