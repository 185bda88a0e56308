/*
 * Places the camera from the target's position and a heading read back from the camera's own
 * rotation, so each frame's turn continues from wherever the last pose or reset left it.
 */
#include "game/ship/CameraFollow3D.h"

#include "game/core/AccessSettings.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void CameraFollow3D::Start() { Follow(rotation_speed * Time::deltaTime()); }

void CameraFollow3D::LateUpdate() { Follow(rotation_speed * Time::deltaTime()); }

void CameraFollow3D::Follow(float maxDegrees) {
    GameObject* t = target.get();
    if (!t) return;
    float heading = Quat::ToEuler(transform().rotation()).y;
    float targetYaw = Vec::Yaw(t->transform().forward());
    // Turns the shorter way round: from 350 towards 10 degrees with a limit of 2, the heading
    // becomes 352.
    Place(Mathf::MoveTowardsAngle(heading, targetYaw, maxDegrees), true);
}

void CameraFollow3D::Place(float heading, bool withShake) {
    GameObject* t = target.get();
    if (!t) return;
    Vector3 own = Quat::ToEuler(transform().rotation());
    Vector3 pos = t->transform().position() + Quat::Euler(0.0f, heading, 0.0f) * offset;
    if (withShake && !AccessSettings::ReducedMotion()) pos += shakeOffset;   // reduced motion: no shake
    // Pitch and roll carry over, because CameraFraming sets the pitch on this same transform.
    transform().SetPositionAndRotation(pos, Quat::Euler(own.x, heading, own.z));
}

void CameraFollow3D::ResetCamera() {
    if (GameObject* t = target.get()) Place(Vec::Yaw(t->transform().forward()), false);
}

// Later follow steps swing from heading 0 back behind the target at rotation_speed.
void CameraFollow3D::ResetCameraNoRotation() { Place(0.0f, false); }

}  // namespace gw
