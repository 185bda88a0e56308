#pragma once
// ClothArt: flags and sail cloth. Pictures are drawn white (grey where cloth folds) so a
// colour tints them: the flag's cloth, the emblems that go on it, and the canvas of the
// sails. The 3D flag is a two-panel cloth with its emblem as a layer a hair in front on
// each side, so the cloth and the emblem take their colours apart.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace gw {

struct FlagModelParts {
    Ref<GameObject> root;                     // the flag's object: the hoist at its origin
    Ref<MeshRenderer> cloth;                  // the cloth (first colour)
    std::vector<Ref<MeshRenderer>> emblem;    // the emblem layer, one a side
};

namespace ClothArt {
inline constexpr const char* kFlagBase = "flag_base";      // the cloth picture of every flag

// --- pictures (interface sprites and 3D textures) ---
const std::vector<std::string>& EmblemNames();             // "emblem_anchor" ... in a fixed order
bool IsEmblem(const std::string& name);
std::shared_ptr<Texture> Emblem(const std::string& name, int size = 128);   // white on transparency; null if unknown
std::shared_ptr<Texture> FlagCloth(int width = 120, int height = 80);       // the flag's cloth, white with soft folds
std::shared_ptr<Texture> SailCanvas(const Color& cloth, int size = 64);     // canvas panels with seams, in a colour
void Register();                                           // the flag picture and every emblem as icons, once per run

// --- 3D ---
// A flag that flies towards -z from a hoist along +y at its object's origin, width along
// the fly and height up; the emblem layer covers a square at its middle.
FlagModelParts BuildFlag(Transform* parent, const std::string& name, float width, float height);
Vector3 FlagPoint(float u, float v, float width, float height);   // the cloth at (u along the fly, v up), both 0..1
}  // namespace ClothArt

}  // namespace gw
