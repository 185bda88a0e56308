#include "game/scenes/SeaTestScene.h"

#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/art/IslandModel.h"
#include "game/scenes/SeaScene.h"

namespace gw {
namespace {

// An island: a wobbly outline, solid, drawn by the island art from the same outline.
void MakeIsland(const char* name, Vector3 at, float radius, uint32_t seed) {
    std::vector<Vector2> outline = IslandArt::RoundOutline(radius, 14, seed);
    IslandModelInfo info = IslandArt::BuildIsland(nullptr, outline, seed);
    GameObject* go = info.root.get();
    go->name = name;
    go->SetLayer(Layers::Islands);
    go->transform().SetPosition(at);
    go->AddComponent<PolygonCollider>([&](PolygonCollider& p) {
        p.points = IslandArt::ShoreOutline(outline);   // where the drawn sand meets the sea
        p.height = 30.0f;
        p.friction = 0.0f;                             // a ship that runs aground slides along it
    });
}

}  // namespace

// The sea's ship on a small sea: four islands inside a small border, nobody to fight.
void BuildSeaTestScene(Scene& /*scene*/) {
    SeaSceneSetup setup;
    setup.seaSize = 1400.0f;
    setup.seaCells = 80;
    SeaScene::Build(setup);
    SeaScene::MakeBorder(Vector2(0.0f, 0.0f), Vector2(300.0f, 240.0f), 4.0f);

    MakeIsland("IslandAhead", Vector3(45, 0, 72), 18.0f, 1);   // where a ship set off for 45° arrives
    MakeIsland("IslandWest", Vector3(-110, 0, 60), 26.0f, 2);
    MakeIsland("IslandSouth", Vector3(40, 0, -120), 22.0f, 3);
    MakeIsland("IslandFar", Vector3(-150, 0, -110), 30.0f, 4);
}

}  // namespace gw
