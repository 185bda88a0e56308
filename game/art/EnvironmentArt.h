#pragma once
// EnvironmentArt: the living sea's pictures and models: foam around the islands (an atlas of
// frames and a ring mesh along the coast), the lighthouse with its turning beam, bell buoys,
// seagulls with their wing beats, the ship's wake, and the underwater tint.
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace gw {

class GameObject;
class Transform;

namespace EnvironmentArt {

// Foam: an atlas of kFoamColumns x kFoamRows cells; each row is one long band of foam that
// tiles along the coast, and stepping the offset one column moves the foam along the shore.
inline constexpr int kFoamColumns = 10, kFoamRows = 12;
std::shared_ptr<Texture> MakeFoamAtlas();
// A band from the island's outline (x, z around its centre) out to `width` beyond it, u along
// the coast (one unit per `cell` units of shore), v across (0 at the sand, 1 out at sea).
std::shared_ptr<Mesh> MakeCoastRing(const std::vector<Vector2>& outline, float width = 7.0f, float cell = 9.0f);
std::shared_ptr<Material> MakeFoamMaterial();

struct LighthouseParts {
    GameObject* root = nullptr;   // the tower
    GameObject* beam = nullptr;   // turns about its vertical axis
};
LighthouseParts BuildLighthouse(Transform* parent, float height = 14.0f);

GameObject* BuildBuoy(Transform* parent);   // a red and white bell buoy

struct GullParts {
    GameObject* root = nullptr;
    GameObject* leftWing = nullptr;
    GameObject* rightWing = nullptr;
};
GullParts BuildGull(Transform* parent);
// Wing beats and glides: "Flap" for a few beats, then "Glide"; the glide raises
// "CastEventAdditional" (index 0) as it begins, where a cry may be bound.
ControllerPtr GullController();

ParticleSettings Wake();                          // white water thrown back from the bow
std::shared_ptr<Texture> MakeCausticsTexture();   // rippled light for the underwater tint

}  // namespace EnvironmentArt
}  // namespace gw
