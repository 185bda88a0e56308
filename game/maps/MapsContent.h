#pragma once
// MapsContent: the numbers of the maps from data/maps.json: the minimap's size, scale and
// grid, the world map's scale and margin, marker sizes, the route arrow and the fog.
#include <cstdint>

#include "engine/core/Math.h"

namespace gw {

struct MapsContent {
    float minimapSize = 220.0f;          // the square panel, canvas units
    float minimapScale = 0.14f;          // map units per world unit
    float gridTile = 35.0f;              // the grid's period, map units
    float worldMapScale = 0.42f;
    Vector2 boundsOffset{160.0f, 140.0f};   // margin around the world map's markers, map units
    float islandExtent = 200.0f;         // world units an island picture spans
    float shipMarker = 16.0f;            // canvas units
    float playerMarker = 26.0f;
    float routeMarker = 24.0f;
    float raidMarker = 40.0f;
    float arrowClearDistance = 100.0f;   // the route is done this near the target, world units
    float arrowDistance = 20.0f;         // how far from the ship the route arrow floats
    int32_t fogTexture = 512;            // pixels of the fog picture's side
    Color fogColor{0.42f, 0.48f, 0.56f, 1.0f};
    float fogOpacity = 0.94f;            // how much of the sea the fog hides on the maps
    float tresholdMovementRadius = 25.0f;
    int32_t travelSpeed = 3;

    static void Load();                  // ContentError names maps.json and the field
    static void EnsureLoaded();
    static const MapsContent& Get();
};

}  // namespace gw
