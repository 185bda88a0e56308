#pragma once
// IslandAttackButton: the attack button that appears while the player is in an island's
// attack zone and follows the island's button anchor on screen, held inside the screen and
// out of the bands the HUD's panels take (the island lies near the horizon, under the top bar,
// from most of the zone).
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace gw {

class IslandCapturable;

class IslandAttackButton : public Component {
public:
    Ref<GameObject> button;               // the button's object (an interface element)
    Ref<IslandCapturable> island;         // the island whose attack zone the player is in, or null
    Vector2 borders{0.0f};                // half the 2D holder's size, measured every frame (the window may be resized)
    Vector4 safeInsets{0.0f};             // left, bottom, right, top: canvas units of the screen's edges the button's centre keeps out of
    Ref<GameObject> keepBelow;            // may be null: a column of panels (the HUD's top stack) the button stays under
    float keepBelowGap = 6.0f;            // canvas units between that column's lowest drawn edge and the button

    Vector2 SafePosition(Vector2 local) const;   // a point of the button layer brought into the allowed area

    void ShowAttackInterface();           // hand the island to the attack scene and load it (through the curtain)
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MeasureLimits();
    EventToken enterToken_ = 0, exitToken_ = 0;
    float topLimit_ = 0.0f;               // highest centre the column above allows, in the button layer
    bool hasTopLimit_ = false;
};

}  // namespace gw
