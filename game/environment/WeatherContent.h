#pragma once
// WeatherContent: the weather of the sea scene from the "weather" section of
// data/world.json (the shower cycle's timings, where snow begins, the mist layer and the
// mist zones), and the sea's decorations from its "decorations" section (lighthouses, bell
// buoys, the gulls, the clouds).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

struct WeatherZoneContent {
    std::string id;
    Vector2 pos{0.0f};                       // world x, z
    float radiusMin = 50.0f;                 // full colour within
    float radiusMax = 100.0f;                // no colour beyond
    Color color{1.0f, 1.0f, 1.0f, 0.5f};
};

struct WeatherContent {
    float snowStartPosition = 500.0f;        // world z beyond which a shower is snow
    Vector2 delay{180.0f, 300.0f};           // seconds between showers, min and max
    Vector2 length{60.0f, 90.0f};            // seconds of full rain, min and max
    float fadeIn = 10.0f, fadeOut = 10.0f;   // seconds
    float mistHeight = 1.5f;                 // the lowest mist layer above the water
    float mistRadius = 420.0f;               // the mist disc around the ship
    Vector2 mistSpeed{0.01f, 0.004f};        // texture units per second of drift
    std::vector<WeatherZoneContent> zones;

    std::vector<Vector2> lighthouses;        // world x, z of each tower
    std::vector<Vector2> buoys;              // world x, z of each bell buoy
    Vector2 bellPeriod{60.0f, 90.0f};        // seconds between a buoy's rings
    int gulls = 5;                           // gulls that fly out near land
    float gullRange = 60.0f;                 // how far beyond an island's zone they come out
    float cloudDistance = 1050.0f;           // the cloud banks stand this far round the camera

    static void Load();                      // ContentError names world.json and the field
    static void EnsureLoaded();
    static const WeatherContent& Get();
};

}  // namespace gw
