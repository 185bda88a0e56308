/*
 * Steers a gull towards a point kept relative to the player's ship, so the point travels with the
 * ship. StartFly places and activates the gull, and Update flies it forward with a limited turn
 * rate, picking a new point on each arrival. EndFly swaps in a point behind the ship and sets
 * disableOnTargetReached, so that the next arrival deactivates the gull.
 */
#include "game/environment/BirdSeagull.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

GameObject* BirdSeagull::Player() const { return player ? player.get() : SceneInfo::player(); }

Vector3 BirdSeagull::RandomDirection() const {
    float a = Random::Range(0.0f, 360.0f);
    return Vec::FromYaw(a);
}

void BirdSeagull::OnEnable() {
    // Shared by both events. The subscriptions live only while the gull is enabled, so an inactive
    // one does not react.
    auto leave = [this] {
        StopAllRoutines();
        gameObject().SetActive(false);
    };
    customToken_ = SceneInfo::onCustomEvent().Subscribe([leave](const std::string& id, int32_t) {
        if (id == "parked") leave();
    });
    teleportToken_ = SceneInfo::onPlayerTeleported().Subscribe(leave);
}

void BirdSeagull::OnDisable() {
    SceneInfo::onCustomEvent().Unsubscribe(customToken_);
    SceneInfo::onPlayerTeleported().Unsubscribe(teleportToken_);
    customToken_ = teleportToken_ = 0;
}

void BirdSeagull::NewTarget() {
    Vector3 n = RandomDirection();
    target = Vector3(n.x * targetRadius, flyHeight, n.z * targetRadius);
}

void BirdSeagull::StartFly() {
    if (Time::timeScale() <= 0.1f) return;
    GameObject* p = Player();
    if (!p) return;
    // Cancels a LeaveAfter left from an earlier EndFly, which would otherwise hide the gull in the
    // middle of its new flight.
    StopAllRoutines();
    gameObject().SetActive(true);
    Vector3 P = p->transform().position();
    Vector3 F = Vec::Normalized(Vector3(p->transform().forward().x, 0.0f, p->transform().forward().z));
    // For a ship at the origin heading along +z, the defaults put the gull within 5 units of (0,
    // 10, 50).
    Vector3 at = P + F * spawnRadius + RandomDirection() * 5.0f;
    at.y = P.y + flyHeight;
    transform().SetPosition(at);
    angularSpeed = man;
    NewTarget();
    disableOnTargetReached = false;
}

void BirdSeagull::EndFly() {
    GameObject* p = Player();
    if (!p || !gameObject().activeInHierarchy()) return;
    // At speed 20, turning 40 degrees per second gives a circle of about 28.6 units radius;
    // tripling the rate tightens it to about 9.5.
    angularSpeed = 3.0f * man;
    Vector3 F = Vec::Normalized(Vector3(p->transform().forward().x, 0.0f, p->transform().forward().z));
    // With the default spawnRadius the point lies 60 to 110 units behind the ship, shifted by 10
    // in a random direction.
    Vector3 behind = RandomDirection() * 10.0f - F * spawnRadius * (1.2f + Random::Range(0.0f, 1.0f));
    target = Vector3(behind.x, flyHeight, behind.z);
    disableOnTargetReached = true;
    StartRoutine(LeaveAfter());
}

Routine BirdSeagull::LeaveAfter() {
    co_await Wait::Seconds(15.0);
    gameObject().SetActive(false);
}

void BirdSeagull::Update() {
    if (Time::timeScale() < 0.1f) return;
    GameObject* p = Player();
    if (!p) return;
    float dt = Time::deltaTime();
    Vector3 pos = transform().position() + transform().forward() * speed * dt;
    Vector3 aim = p->transform().position() + target;
    // The arguments are x, then z, because yaw 0 faces +z: an aim straight along +x gives 90
    // degrees.
    float bearing = std::atan2(aim.x - pos.x, aim.z - pos.z) * Mathf::Rad2Deg;
    float yaw = Mathf::MoveTowardsAngle(transform().eulerAngles().y, bearing, angularSpeed * dt);
    transform().SetPositionAndRotation(pos, Quat::Euler(0.0f, yaw, 0.0f));   // held level
    // Arrival means within 5 units, height included. The gull does not climb or dive towards the
    // aim, so a large height gap would prevent arrival.
    if (Vec::SqrDistance(pos, aim) < 25.0f) {
        if (disableOnTargetReached) {
            // Also ends the pending LeaveAfter, whose work is done here.
            StopAllRoutines();
            gameObject().SetActive(false);
        } else {
            NewTarget();
        }
    }
}

}  // namespace gw
