#pragma once
// MonsterArt: the procedural models of the sea's dangers, low-poly and flat-shaded like
// the ships: jointed tentacles and the monster's head with its eyes, the megalodon and
// the ambient shark with fins that cut the water, the giant crab with its claws, rock
// clusters and treasure chests. Every model returns the parts its animations move.
//
// Models face +z and stand on the water line (y = 0 is the sea surface) unless said.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class GameObject;
class Material;
class Transform;

struct TentacleParts {
    GameObject* root = nullptr;
    std::vector<GameObject*> joints;       // "J0" (the base) .. the tip's joint, each a child of the one before
    float length = 0.0f;                   // base to tip, standing straight
};

struct MonsterHeadParts {
    GameObject* root = nullptr;
    GameObject* body = nullptr;            // the mantle with the eyes; the animations move it
    GameObject* lidL = nullptr, *lidR = nullptr;   // eyelids, scaled to blink
    float height = 0.0f;
};

struct SharkParts {
    GameObject* model = nullptr;           // the visible model (pitched by the megalodon's charge)
    GameObject* tail = nullptr;            // swings to swim
    GameObject* jaw = nullptr;             // opens to bite; may be null (the small shark)
    GameObject* jaws = nullptr;            // the mouth's tip, where the bite lands
    std::shared_ptr<Material> material;    // of the body, for a kind's tint
};

struct CrabParts {
    GameObject* body = nullptr;            // bobs
    std::vector<GameObject*> legsLeft, legsRight;   // swing to walk
    GameObject* armL = nullptr, *armR = nullptr;    // raise and strike
    GameObject* clawL = nullptr, *clawR = nullptr;  // pincers open and close
};

struct ChestParts {
    GameObject* root = nullptr;
    GameObject* lid = nullptr;             // hinged at the back; opens about x
};

namespace MonsterArt {
inline constexpr Color kTentacle{0.50f, 0.22f, 0.50f, 1.0f};
inline constexpr Color kSucker{0.96f, 0.72f, 0.78f, 1.0f};
inline constexpr Color kSharkBack{0.38f, 0.45f, 0.53f, 1.0f};
inline constexpr Color kSharkBelly{0.92f, 0.93f, 0.90f, 1.0f};
inline constexpr Color kCrabShell{0.88f, 0.33f, 0.18f, 1.0f};

TentacleParts BuildTentacle(Transform* parent, int segments, float segmentLength, float baseRadius);
MonsterHeadParts BuildMonsterHead(Transform* parent, float size);
SharkParts BuildShark(Transform* parent, float length, bool withJaw);   // centred on its root, back at the surface
CrabParts BuildCrab(Transform* parent, float size);
// A cluster; reports each rock's footprint and the height of its drawn top above the water.
GameObject* BuildRocks(Transform* parent, uint32_t seed, float radius, int count, std::vector<Vector3>* centres = nullptr,
                       std::vector<float>* radii = nullptr, std::vector<float>* tops = nullptr);
ChestParts BuildChest(Transform* parent);                       // on a small sandbar
}  // namespace MonsterArt

}  // namespace gw
