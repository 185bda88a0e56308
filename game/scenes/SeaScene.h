#pragma once
// SeaScene: the one builder of every sea scene ("main", "sea-test", "battle-test",
// "island-test" and the benchmarks): sun, sea and sky, the hub, the HUD, the player's ship
// on the HUD's stick and fire buttons, the island menu with the ways back after a sinking,
// the camera, the sounds and the scripted-play probe. A scene adds its own world (islands,
// border, spawners, enemies) to the parts handed back.
#include "engine/core/Math.h"
#include "game/templates/EscortTemplates.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/IslandMenuTemplates.h"

namespace gw {

class GameObject;
class ParkIslandMenu;
class RespawnPlayer;
class SceneInfo;
class Transform;

struct SeaSceneSetup {
    Vector3 shipPos{0.0f};
    float shipYaw = 0.0f;            // degrees, 0 along +z
    bool storedState = false;        // the ship keeps its stored hit points and position (the game itself)
    bool deathWindow = true;         // a sinking offers the ways back (revive, return to port); else the scene answers it
    float seaSize = 2600.0f;         // the sea mesh, which follows the camera
    int seaCells = 60;               // finest at the centre; the far grid coarse, under the fog
    float fogStart = 220.0f, fogEnd = 1100.0f;
};

struct SeaSceneParts {
    HudParts hud;
    Transform* hudCanvas = nullptr;      // the "HUD" canvas
    GameObject* ship = nullptr;          // the player's ship, placed and active
    GameObject* level = nullptr;         // parent of spawned ships
    SceneInfo* hub = nullptr;
    ParkIslandMenu* menu = nullptr;
    IslandMenuParts islandMenu;          // parking, the island menu, the market and the shipyard
    RespawnPlayer* respawn = nullptr;
    GameObject* camera = nullptr;
    EscortParts escorts;                 // the player's escorts and their HUD panels
};

namespace SeaScene {
SeaSceneParts Build(const SeaSceneSetup& setup);   // call inside a scene builder, before adding the world
GameObject* MakeBorder(Vector2 center, Vector2 size, float width, float uvSize = 5.0f, int segments = 100);
}  // namespace SeaScene

}  // namespace gw
