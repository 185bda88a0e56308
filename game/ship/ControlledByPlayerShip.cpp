#include "game/ship/ControlledByPlayerShip.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/ship/ControlStick.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipMovement.h"

namespace gw {

void ControlledByPlayerShip::Awake() {
    if (!moveController) moveController = GetComponent<ShipMovement>();
}

namespace {
constexpr int kScriptFinger = 8;         // apart from the mouse (0) and script taps (9)
constexpr float kArriveDistance = 10.0f;
constexpr double kGiveUpSeconds = 120.0;
constexpr float kSailsSpeed = 1.5f;       // units per second: slower than this, the ship lies still

// Which player control owns the scripted-play stick hooks.
struct StickHookOwner {
    Ref<ControlledByPlayerShip> owner;
    bool stateAdded = false;
};
}  // namespace

void ControlledByPlayerShip::OnEnable() {
    StickHookOwner& slot = RunState<StickHookOwner>();
    slot.owner = this;
    if (!slot.stateAdded) {
        slot.stateAdded = true;
        // Where the player's ship is and where it heads, for state lines.
        Hooks().stateFields.push_back([](nlohmann::json& s) {
            GameObject* p = SceneInfo::player();
            if (!p) return;
            Vector3 pos = p->transform().position();
            s["pos"] = {pos.x, pos.y, pos.z};
            s["yaw"] = Vec::Yaw(p->transform().forward());
        });
    }
    Ref<ControlledByPlayerShip> self(this);
    ScriptHooks& h = Hooks();
    h.holdStick = [self](float angle, float dist) { return self && self->HoldStick(angle, dist); };
    h.releaseStick = [self] {
        if (self) self->ReleaseStick();
    };
    h.sailTo = [self](Vector2 target, double elapsed) { return !self || self->SailTo(target, elapsed); };
    h.stopAutopilot = [self] {
        if (self) self->ReleaseStick();
    };
}

void ControlledByPlayerShip::OnDisable() {
    ReleaseStick();
    auto& slot = RunState<StickHookOwner>();
    if (slot.owner.get() != this) return;
    slot.owner = nullptr;
    ScriptHooks& h = Hooks();
    h.holdStick = nullptr;
    h.releaseStick = nullptr;
    h.sailTo = nullptr;
    h.stopAutopilot = nullptr;
}

Vector2 ControlledByPlayerShip::ScriptPoint(float angle, float dist) {
    ControlStick* stick = control.get();
    RectTransform* rt = stick->rect_transform ? stick->rect_transform.get() : stick->GetComponent<RectTransform>();
    // The point on the stick whose direction and reach give this angle and push; interface
    // world coordinates are screen pixels, measured from the stick's pivot.
    float a = (angle + 90.0f - stick->angle_offset) * Mathf::Deg2Rad;
    float reach = Mathf::Clamp01(dist) * stick->control_width;
    rt->EnsureLayout();
    Vector3 w = rt->transform().TransformPoint(Vector3(std::cos(a) * reach, std::sin(a) * reach, 0.0f));
    return Vector2(w.x, w.y);
}

void ControlledByPlayerShip::FollowView() {
    ControlStick* stick = control.get();
    GameObject* cam = viewCamera.get();
    if (!stick || !cam) return;
    // Up on the stick (angle 0 in its own terms) heads where the camera looks: heading = -angle.
    stick->SetAngleOffset(-Vec::Yaw(cam->transform().forward()));
}

bool ControlledByPlayerShip::HoldStick(float angle, float dist) {
    ControlStick* stick = control.get();
    if (!stick || !stick->isActiveAndEnabled()) return false;
    RectTransform* rt = stick->rect_transform ? stick->rect_transform.get() : stick->GetComponent<RectTransform>();
    if (!rt) return false;
    FollowView();
    Vector2 at = ScriptPoint(angle, dist);
    if (scriptFingerDown_) Input::QueuePointer({PointerEvent::Type::Up, kScriptFinger, scriptPoint_});
    Input::QueuePointer({PointerEvent::Type::Down, kScriptFinger, at});
    scriptFingerDown_ = true;
    scriptPoint_ = at;
    heldAngle_ = angle;
    heldDist_ = dist;
    return true;
}

void ControlledByPlayerShip::ReleaseStick() {
    if (!scriptFingerDown_) return;
    Input::QueuePointer({PointerEvent::Type::Up, kScriptFinger, scriptPoint_});
    scriptFingerDown_ = false;
}

bool ControlledByPlayerShip::SailTo(Vector2 target, double elapsed) {
    if (elapsed < sailElapsed_ || target != sailTarget_) pilot_.Reset();   // a new command
    sailTarget_ = target;
    sailElapsed_ = elapsed;
    if (elapsed >= kGiveUpSeconds) {
        ReleaseStick();
        return true;
    }
    if (const auto* box = GetComponent<BoxCollider>()) pilot_.SetHullSize(box->size.x, box->size.z);
    pilot_.arrive = kArriveDistance;
    const SeaPilot::Steer s = pilot_.Step(transform().position(), Vec::Yaw(transform().forward()), target,
                                          Time::timeSinceLevelLoadD());
    if (s.arrived) {
        ReleaseStick();
        return true;
    }
    const float angle = -Vec::Yaw(Vector3(s.aim.x, 0.0f, s.aim.y) - transform().position());   // the ship heads for -angle
    // Re-place the finger only when the course or push has changed noticeably.
    if (!scriptFingerDown_ || std::fabs(Mathf::DeltaAngle(heldAngle_, angle)) > 2.0f || std::fabs(heldDist_ - s.push) > 0.1f)
        HoldStick(angle, s.push);
    return false;
}

void ControlledByPlayerShip::Update() {
    ControlStick* stick = control.get();
    ShipMovement* move = moveController.get();
    if (!stick || !move) return;
    FollowView();
    if (scriptFingerDown_ && stick->heldByPointer()) {
        // A scripted finger holds a world heading: as the view turns it slides round the stick,
        // so the knob shows where the stick is held and the ship keeps its course.
        Vector2 at = ScriptPoint(heldAngle_, heldDist_);
        if (glm::length(at - scriptPoint_) > 0.5f) {
            Input::QueuePointer({PointerEvent::Type::Move, kScriptFinger, at});
            scriptPoint_ = at;
        }
        // Until the finger's new place arrives, hold the course the script asked for.
        stick->inputInfo.angle = heldAngle_;
    }
    move->SetInput(stick->inputInfo);
    // The sails stay set while the ship still makes way, and are furled once it lies still.
    const Rigidbody* body = move->rb.get();
    const bool underWay = body && glm::length(body->velocity()) > kSailsSpeed;
    if (Ship* ship = move->ship())
        ship->ShowSails((stick->inputInfo.active && stick->inputInfo.dist > 0.05f) || underWay || holdSailsSet);
}

}  // namespace gw
