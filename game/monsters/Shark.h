#pragma once
// Shark: an ambient shark that roams a stretch of sea around the world's origin and
// chases the fish shoals it comes near, speeding up for a short hunt. Harmless.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Animator;
class Collider;
class Material;

class Shark : public Component {
public:
    // --- editor fields ---
    float speed = 5.0f;                     // cruising speed, units per second
    float walkZone = 100.0f;                // radius of the sphere around the origin it roams
    Ref<GameObject> camRig;                 // moved along with the shark, may be null
    bool debug = false;                     // log its targets
    float huntingZone = 50.0f;              // fish this near start a hunt
    uint32_t layerFlock = 0;                // physics layers of the fish shoals
    std::shared_ptr<Material> sharkMaterial;   // gets "_ScriptControl" (the swimming phase)
    Ref<Animator> animator;                 // its swimming loop speeds up with the hunt, may be null

    // --- motion state ---
    Vector3 velocity{0.0f};                 // of the smoothed target
    Vector3 target{0.0f};                   // the smoothed target
    Vector3 currentTarget{0.0f};
    Vector3 randomTarget{0.0f};
    Vector3 shoalTarget{0.0f};
    float startHeight = 0.0f;
    float huntTime = 0.0f;
    float huntSpeed = 1.0f;
    float speedSh = 0.0f;
    float acselSh = 0.0f;
    bool hunting = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool FindShoal(Vector3& at);
    Routine PickTargets();
    std::vector<Collider*> found_;          // scratch of the shoal query, reused every frame
};

}  // namespace gw
