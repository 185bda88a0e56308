#pragma once
// ControlledByPlayerShip: hands the player's stick to the ship's movement every frame and
// sets the sails while the helm is held or the ship still makes way.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ship/SeaPilot.h"

namespace gw {

class ControlStick;
class GameObject;
class ShipMovement;

class ControlledByPlayerShip : public Component {
public:
    Ref<ControlStick> control;          // may be null
    Ref<ShipMovement> moveController;   // null: the ShipMovement on this object
    // The camera whose heading is the top of the screen: the stick and the keys steer relative
    // to the view (up heads where the camera looks). Null: relative to the world's +z.
    Ref<GameObject> viewCamera;
    bool holdSailsSet = false;          // keep the sails set whatever the ship does (choosing their colour in port)

    void Awake() override;
    void OnEnable() override;    // offers the stick to scripted play
    void OnDisable() override;
    void Update() override;

    // --- scripted play: a finger of its own on the stick ---
    bool HoldStick(float angle, float dist);       // angle in the world's convention (0: +z, -90: +x), dist 0..1
    void ReleaseStick();
    // Steer for (x, z) round everything solid in the way; true when there (or, when the point
    // lies ashore or in the rocks, at the open water nearest it) or given up.
    bool SailTo(Vector2 target, double elapsed);
    const SeaPilot& pilot() const { return pilot_; }

private:
    Vector2 ScriptPoint(float angle, float dist);  // where on the screen a finger gives this world angle
    void FollowView();                             // the stick's offset from the camera's heading
    bool scriptFingerDown_ = false;
    Vector2 scriptPoint_{0.0f};
    float heldAngle_ = 0.0f, heldDist_ = 0.0f;
    SeaPilot pilot_;                               // sail_to's course
    Vector2 sailTarget_{0.0f};
    double sailElapsed_ = -1.0;                    // the last call's time: a smaller one starts a new command
};

}  // namespace gw
