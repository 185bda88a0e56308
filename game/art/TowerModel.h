#pragma once
// TowerModel: the island cannon tower: a tapered stone keep with battlements and a
// turning gun platform on top.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {

struct TowerModelParts {
    Ref<GameObject> root;      // "Tower"
    Ref<GameObject> turret;    // "Turret": turns to aim; yaw 0 faces the tower's forward
    Ref<GameObject> muzzle;    // "Muzzle": where balls leave the barrel, facing out
    float height = 0.0f;       // top of the battlements
};

namespace TowerArt {
TowerModelParts BuildTowerModel(Transform* parent);   // the tower under parent (may be null)
}  // namespace TowerArt

}  // namespace gw
