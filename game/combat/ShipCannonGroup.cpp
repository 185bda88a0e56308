/*
 * Turns a group's transform into a fire zone, tests enemies against it and launches volleys under
 * one reload timer shared by its guns. SetParams supplies reach and aiming mode, LateUpdate
 * rebuilds the corners and stores whether an enemy is inside, and DoFire reads that flag, fires
 * and moves the timer on. Zone tests use the stored corners, so UpdateFrustumRect must run after
 * the transform or a multiplier changes and before the next test. Volleys of the player's ship are
 * also tallied by side.
 */
#include "game/combat/ShipCannonGroup.h"

#include <array>

#include "engine/core/RunContext.h"
#include "game/core/SceneInfo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/ship/Ship.h"

namespace gw {

namespace {
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return Vec::Normalized(v);
}
// Cross product on the water plane: positive when q lies on the inner side of an edge walked in
// the order of frustumPoints, 0 when it is on the edge's line.
float EdgeSide(const Vector3& start, const Vector3& end, const Vector3& q) {
    const float ax = start.x - q.x, az = start.z - q.z;
    const float bx = end.x - q.x, bz = end.z - q.z;
    return ax * bz - az * bx;
}
}  // namespace

void ShipCannonGroup::Awake() {
    cannons.clear();
    for (ShipCannon* c : gameObject().GetComponentsInChildren<ShipCannon>(true)) cannons.emplace_back(c);
    UpdateFrustumRect();
}

int ShipCannonGroup::GetCannonsCount() const {
    int n = 0;
    for (const auto& c : cannons) n += c ? 1 : 0;
    return n;
}

// The initial time of -1 makes a new group loaded from the start.
bool ShipCannonGroup::IsReadyToFire() const { return time < Time::timeSinceLevelLoadD(); }

float ShipCannonGroup::GetReloadTimeLeftNormalized() const {
    if (reloadTimeout <= 0.0f) return 0.0f;
    // With a 3 s reload and a shot at 10 s, time is 13, so 11.5 s gives 0.5. The clamp holds the
    // result at 0 once loaded.
    return Mathf::Clamp01(static_cast<float>((time - Time::timeSinceLevelLoadD()) / reloadTimeout));
}

float ShipCannonGroup::GetAngle() const {
    // The ship's frame is the model holder's; without one, the group's parent.
    const Transform* frame = holder_ ? &holder_->transform() : transform().parent();
    if (!frame) return transform().eulerAngles().y;
    Vector3 f = frame->InverseTransformDirection(transform().forward());
    f.y = 0.0f;
    return Vec::Yaw(f);
}

void ShipCannonGroup::UpdateFrustumRect() {
    const Vector3 p = transform().position();
    const Vector3 f = Flat(transform().forward());
    const Vector3 r = Flat(transform().right());
    const float F = ZoneLength(), W = ZoneWidening();
    Vector3 p1 = p - r * nearDist, p2 = p + r * nearDist;
    p1.y = 0.0f;
    p2.y = 0.0f;
    frustumPoints[1] = p1;
    frustumPoints[2] = p2;
    frustumPoints[3] = p2 + f * F + r * W;
    frustumPoints[0] = p1 + f * F - r * W;
}

bool ShipCannonGroup::IsInsideRect(const Vector3& q) const { return IsInsideZone(transform().position(), q); }

// Three edges and a radius bound the zone; the straight line between the far corners is not
// tested. With the group at the origin facing +z, nearDist 3 and F = W = 20, (0, 10) is inside,
// while (15, 15) passes all three edges but is about 21.2 away and fails.
bool ShipCannonGroup::IsInsideZone(const Vector3& p, const Vector3& q) const {
    const float F = ZoneLength();
    if (Vec::HorizontalSqrDistance(p, q) > F * F) return false;
    if (EdgeSide(frustumPoints[0], frustumPoints[1], q) < 0.0f) return false;
    if (EdgeSide(frustumPoints[1], frustumPoints[2], q) < 0.0f) return false;
    return EdgeSide(frustumPoints[2], frustumPoints[3], q) >= 0.0f;
}

void ShipCannonGroup::LateUpdate() {
    // While the guns reload for a while yet, nobody reads the zone unless it is drawn or a
    // fire button shows it; the check resumes a little before they are loaded, so the first
    // shot after a reload comes on the same frame as it would with a check every frame.
    if (!fireZoneRenderer && !checkWhileReloading && time - Time::timeSinceLevelLoadD() > kResumeBeforeLoaded) {
        isEnemyInSight_ = false;
        return;
    }
    UpdateFrustumRect();
    // Only receivers within the zone's radius can be inside it.
    const Vector3 p = transform().position();
    const bool seen = DamageReciever::AnyEnemyNear(faction(), p, ZoneLength(),
                                                   [this, &p](const Vector3& q) { return IsInsideZone(p, q); });
    // The drawing is told only of changes, which is why CreateDrawing sets the initial highlight
    // itself.
    if (seen != isEnemyInSight_) {
        isEnemyInSight_ = seen;
        if (fireZoneRenderer) fireZoneRenderer->SetHighlighted(seen);
    }
}

void ShipCannonGroup::SetParams(GameObject* holder, bool show, bool autoAim, float fireMul, float farMul) {
    fireDistMultiplier = fireMul;
    farDistMultiplier = farMul;
    // A null holder keeps the earlier one, so a caller can change reach and aiming without losing
    // the frame GetAngle uses.
    if (holder) holder_ = holder;
    // Compares with the old showFireZone, so that field is assigned last; the multipliers are set
    // first because the drawing is sized from them.
    if (show && !showFireZone && !fireZoneRenderer) CreateDrawing(holder);
    else if (!show && showFireZone && fireZoneRenderer) DestroyDrawing();
    useAutoAiming = autoAim;
    showFireZone = show;
}

void ShipCannonGroup::CreateDrawing(GameObject* holder) {
    ShipFireZoneRenderer* z = ShipFireZoneRenderer::Create(transform().position());
    if (!z) return;
    z->Init(transform().eulerAngles().y, ZoneLength(), nearDist, ZoneWidening());
    // Under the ship's root so it travels with the ship: the object with the Ship, else
    // two levels above the model holder.
    Transform* parent = nullptr;
    if (holder) {
        if (Ship* ship = holder->GetComponentInParent<Ship>()) parent = &ship->transform();
        Transform* t = holder->transform().parent();
        if (!parent) parent = t && t->parent() ? t->parent() : t;
    }
    if (!parent) parent = &transform();
    z->transform().SetParent(parent, true);
    z->transform().SetLocalScale(Vec::One);
    z->SetHighlighted(isEnemyInSight_);
    fireZoneRenderer = z;
}

void ShipCannonGroup::DestroyDrawing() {
    if (fireZoneRenderer) Destroy(&fireZoneRenderer->gameObject());
    fireZoneRenderer = nullptr;
}

void ShipCannonGroup::OnDisable() {
    DestroyDrawing();
    // Cleared so that a later SetParams asking for the zone sees a change and draws it again.
    showFireZone = false;
}

namespace {
struct VolleyCounts {
    std::array<int, 4> sides{};   // ahead, right, behind, left
};
}  // namespace

void ShipCannonGroup::CountVolley() {
    GameObject* player = SceneInfo::player();
    if (!player || !transform().IsChildOf(&player->transform())) return;
    const int a = Mathf::RoundToInt(GetAngle());
    // Rounding first keeps a broadside at 89.9 degrees in the right-hand slot instead of ahead.
    // The wrap handles negative yaw: -90 becomes 270, and 270 / 90 gives slot 3, left.
    RunState<VolleyCounts>().sides[static_cast<size_t>((((a + 720) % 360) + 360) % 360 / 90)]++;
}

std::array<int, 4> ShipCannonGroup::PlayerVolleys() { return RunState<VolleyCounts>().sides; }

void ShipCannonGroup::DoFire(const TemplateRef<ShipCannonBullet>& bullet, float damage, bool ignoreEnemyInSight) {
    if (!IsReadyToFire()) return;
    if (!isEnemyInSight_ && !ignoreEnemyInSight) return;
    if (GetCannonsCount() > 0) {
        const double now = Time::timeSinceLevelLoadD();
        if (useAutoAiming) {
            const Vector3 p = transform().position();
            bool found = false;
            Vector3 aim{0.0f};
            float best = 0.0f;
            for (DamageReciever* r : DamageReciever::FindEnemies(faction())) {
                // The lead is a fixed one times the speed, whatever the distance; both the zone
                // test and the choice of the nearest enemy use this predicted point.
                const Vector3 predicted = r->transform().position() + r->speed() * 1.0f;
                if (!IsInsideRect(predicted)) continue;
                const float d = Vec::SqrDistance(predicted, p);
                if (!found || d < best) {
                    found = true;
                    best = d;
                    aim = predicted;
                }
            }
            // With no target the timer stays put and the group remains loaded.
            // ShipFireManualButtons relies on this: it checks IsReadyToFire after the call and
            // then fires straight ahead.
            if (found) {
                for (auto& c : cannons)
                    if (c) c->DoFireToPosition(faction(), bullet, aim, damage);
                time = now + reloadTimeout;
                CountVolley();
            }
        } else {
            for (auto& c : cannons)
                if (c) c->DoFireDirect(faction(), bullet, ZoneLength(), damage);
            time = now + reloadTimeout;
            CountVolley();
        }
    }
    // Dropped after every attempt that gets this far, so the next call without ignoreEnemyInSight
    // waits for LateUpdate to see an enemy again.
    isEnemyInSight_ = false;
}

// These balls carry 0 damage, and neither the timer nor the volley count is touched.
void ShipCannonGroup::DoInstantFire(const TemplateRef<ShipCannonBullet>& bullet) {
    for (auto& c : cannons)
        if (c) c->DoFireDirect(faction(), bullet, ZoneLength(), 0.0f);
}

}  // namespace gw
