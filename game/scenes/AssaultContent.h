#pragma once
// AssaultContent: the island assault's layout from data/assault.json: how far beyond an
// island's capture zone its attack offer reaches at sea, where the player's ship starts the
// assault and how far the battle's border lies. Every number is read with its range.
namespace gw {

struct AssaultContent {
    static constexpr const char* kFile = "assault.json";
    float attackZoneExtra = 60.0f;    // the attack zone's radius beyond the capture zone
    float startBeyondZone = 15.0f;    // the ship starts this far beyond the capture zone, on the parking side
    float borderBeyondZone = 180.0f;  // the battle's border beyond the capture zone
    float borderWidth = 5.0f;

    static void Load();               // ContentError names assault.json and the field
    static void EnsureLoaded();
    static const AssaultContent& Get();
};

}  // namespace gw
