#pragma once
// SeaZonesContent: where the sea's fishing grounds, monster zones and rock zones lie, from
// the "fishing", "monsterZones" and "rockZones" sections of data/world.json.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct FishingGroundContent {
    std::string id;
    std::string island;                  // the island it belongs to ("" for none); part of its stored keys
    Vector2 pos{0.0f};                   // world x, z
    float radius = 40.0f;
    int stock = 20;                      // full stock
    int refreshTimeout = 600;            // seconds from the last catch to the refill
};

struct MonsterZoneContent {
    std::string id;
    int level = 1;                       // how dangerous its monster is (1 nearest home)
    std::vector<Vector2> points;         // world x, z
};

struct RockZoneContent {
    std::string id;
    int index = 0;                       // names its stored keys and picks its layout; farther zones higher
    Vector2 pos{0.0f};
};

struct SeaZonesContent {
    static constexpr const char* kFile = "world.json";
    std::vector<FishingGroundContent> fishing;
    std::vector<MonsterZoneContent> monsterZones;
    std::vector<RockZoneContent> rockZones;

    static void Load();                  // ContentError names world.json and the field
    static void EnsureLoaded();
    static const SeaZonesContent& Get();
};

}  // namespace gw
