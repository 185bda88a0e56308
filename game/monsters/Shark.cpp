/*
 * A routine draws a new roaming point every eight seconds, and the per-frame update chooses
 * between that point and the last shoal found. The chosen point is smoothed into target; the body
 * turns towards target at a limited rate and swims along its own facing, so course changes come
 * out as curves. huntTime paces the hunts, while huntSpeed and acselSh ease up during one and back
 * down after it.
 */
#include "game/monsters/Shark.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Shark::Awake() {
    startHeight = transform().position().y;
    huntSpeed = 1.0f;
    target = transform().position();
    randomTarget = currentTarget = target;
}

void Shark::OnEnable() { StartRoutine(PickTargets()); }

Routine Shark::PickTargets() {
    for (;;) {
        randomTarget = Random::InsideUnitSphere() * walkZone;
        if (debug) Log::Info("Shark '{0}' heads for ({1:.0f}, {2:.0f})", gameObject().name, randomTarget.x, randomTarget.z);
        co_await Wait::Seconds(8.0);
    }
}

// Takes the first collider the query lists, without comparing distances. With no layers set or
// nothing found, `at` is left unwritten.
bool Shark::FindShoal(Vector3& at) {
    if (!layerFlock) return false;
    if (Physics::OverlapSphereNonAlloc(transform().position(), huntingZone, found_, layerFlock) <= 0) return false;
    at = found_.front()->transform().position();
    return true;
}

void Shark::LateUpdate() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    Vector3 shoal;
    if (hunting) {
        // Runs at half of real time: the limit of 4.0 is reached after 8 seconds, and the other
        // branch counts back down at the same rate, so about 8 more pass before the next hunt can
        // start.
        huntTime += dt * 0.5f;
        if (huntTime >= 4.0f) hunting = false;
        // When the shoal is out of reach, its last known place stays the goal.
        if (FindShoal(shoal)) shoalTarget = shoal;
        currentTarget = shoalTarget;
        huntSpeed = std::min(2.1f, huntSpeed + 0.2f * dt);
        acselSh = std::min(0.6f, acselSh + 0.1f * dt);
    } else {
        currentTarget = randomTarget;
        huntTime = std::max(0.0f, huntTime - dt * 0.5f);
        if (huntTime <= 0.0f && FindShoal(shoal)) {
            hunting = true;
            shoalTarget = shoal;
        }
        huntSpeed = std::max(1.0f, huntSpeed - 0.2f * dt);
        acselSh = std::max(0.0f, acselSh - 0.1f * dt);
    }
    if (acselSh >= 0.0f) {
        speedSh += acselSh * dt;
        if (sharkMaterial) sharkMaterial->SetFloat("_ScriptControl", speedSh);
    }
    if (Animator* a = animator.get()) a->speed = huntSpeed;

    // The smoothed target follows in x and z; the shark keeps its depth.
    float vx = velocity.x, vz = velocity.z;
    target.x = Mathf::SmoothDamp(target.x, currentTarget.x, vx, 3.0f, 1e9f, dt);
    target.z = Mathf::SmoothDamp(target.z, currentTarget.z, vz, 3.0f, 1e9f, dt);
    velocity = Vector3(vx, 0.0f, vz);
    target.y = startHeight;
    Vector3 pos = transform().position();
    Vector3 to = target - pos;
    to.y = 0.0f;
    // Almost on top of the target the direction means little, so the heading is kept. Otherwise
    // the turn is limited to 0.35 radians, about 20 degrees, per second.
    if (glm::dot(to, to) > 1e-4f) {
        const float yaw = Mathf::MoveTowardsAngle(transform().eulerAngles().y, Vec::Yaw(to), 0.35f * Mathf::Rad2Deg * dt);
        transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    }
    pos += transform().forward() * (dt * huntSpeed * speed);
    pos.y = startHeight;
    transform().SetPosition(pos);
    if (GameObject* rig = camRig.get()) rig->transform().SetPosition(pos);
}

}  // namespace gw
