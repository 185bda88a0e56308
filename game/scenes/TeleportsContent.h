#pragma once
// TeleportsContent: the teleports of the sea from the "teleports" section of data/world.json:
// the size of a teleport's zone and gate, the height of its floating button, the teleport
// map's scale and margin, and every teleport (id, its island, position, the heading a ship
// arrives with, visited from the start or not). Read after the islands: a teleport names an
// island that exists and lies in open water.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct TeleportContent {
    std::string id;                  // the stored flag is "tp_" + id
    std::string island;              // the island it belongs to
    Vector2 pos{0.0f};               // world x, z
    float yaw = 0.0f;                // the heading of an arriving ship, degrees
    bool visitedByDefault = false;
};

struct TeleportsContent {
    float zoneRadius = 18.0f;        // world units around the teleport
    float gateRadius = 12.0f;        // the ring of pillars
    float buttonHeight = 14.0f;      // the floating button's point above the water
    float mapScale = 0.42f;          // teleport map units per world unit
    Vector2 mapBoundsOffset{160.0f, 140.0f};
    float mapMarker = 44.0f;         // the tappable size of a destination, canvas units
    std::vector<TeleportContent> teleports;

    static void Load();              // ContentError names world.json and the field
    static void EnsureLoaded();
    static const TeleportsContent& Get();
    static const TeleportContent* Find(const std::string& id);   // may be null
};

}  // namespace gw
