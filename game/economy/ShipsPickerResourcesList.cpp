/*
 * Integrates the motion of a thrown pick-up by hand and keeps a per-run registry of the enabled
 * ones. Init sets the velocity, the look and the payout and arms Update, which does nothing before
 * that. A trigger touch hands the collector to the stored payout and then raises onPick.
 * GetNearestPicker searches the registry that OnEnable and OnDisable maintain.
 */
#include "game/economy/ShipsPickerResourcesList.h"

#include <algorithm>
#include <optional>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/maps/WorldBorder.h"

namespace gw {
namespace {
struct PickerRegistry {
    std::vector<ShipsPickerResourcesList*> list;   // entries leave in OnDisable, so none dangles
};
}  // namespace

const std::vector<ShipsPickerResourcesList*>& ShipsPickerResourcesList::pickersList() {
    return RunState<PickerRegistry>().list;
}

void ShipsPickerResourcesList::OnEnable() { RunState<PickerRegistry>().list.push_back(this); }

void ShipsPickerResourcesList::OnDisable() {
    auto& l = RunState<PickerRegistry>().list;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void ShipsPickerResourcesList::Init(const Vector3& d, CargoResource* mainResource,
                                    std::function<void(ShipPickerReciever&)> payout) {
    // The direction's y is ignored and its length is kept, so a vector twice as long launches
    // twice as fast horizontally.
    speed = Vector3(d.x * speedMultiplier, initialVerticalSpeed, d.z * speedMultiplier);
    isLanded = false;
    isMoveInited = true;
    if (!resourceObjects.empty()) {
        bool matched = false;
        for (ResourceObject& r : resourceObjects) {
            bool on = r.res == mainResource;
            matched |= on;
            if (r.obj) r.obj->SetActive(on);
        }
        if (defaultObject) defaultObject->SetActive(!matched);
    }
    onDropPicked = std::move(payout);
}

void ShipsPickerResourcesList::Update() {
    if (!isMoveInited) return;
    float dt = Time::deltaTime();
    Vector3 p = transform().position();
    float y = p.y;
    if (y <= 0.0f) {
        speed.y = 0.0f;
        Vector2 h(speed.x, speed.z);
        float len = glm::length(h);
        float shrink = speedDumping * dt;
        // Takes a fixed amount off the length and keeps the heading: at length 2 with a shrink of
        // 0.5 the factor is 1.5 / 2 = 0.75. The zero branch prevents both a reversal and a
        // division by zero.
        h = len > shrink ? h * ((len - shrink) / len) : Vector2(0.0f);
        speed.x = h.x;
        speed.z = h.y;
        if (!isLanded) {
            isLanded = true;
            onLanded.Raise();
        }
        y = 0.0f;
    }
    Vector3 next(p.x + speed.x * dt, y + speed.y * dt, p.z + speed.z * dt);
    // Applied after the position step, so a landed pick-up stays at height 0: the downward speed
    // gained here is zeroed by the water branch before it is used.
    speed.y -= gravity * dt;
    if (WorldBorder* b = WorldBorder::instance()) {
        std::optional<Vector3> corrected;
        if (b->CheckCoordinates(next, corrected) && corrected) next = *corrected;
    }
    transform().SetPosition(next);
}

void ShipsPickerResourcesList::OnTriggerEnter(Collider& other) {
    ShipPickerReciever* c = FindPickerReciever(other);
    if (!c) return;
    if (isShipRecieverRequired && !c->ship) return;
    // The payout may destroy this pick-up, so the Ref is tested before the member onPick is
    // touched.
    Ref<ShipsPickerResourcesList> self(this);
    if (onDropPicked) onDropPicked(*c);
    if (self) onPick.Raise();
}

ShipsPickerResourcesList* ShipsPickerResourcesList::GetNearestPicker(
    const Vector3& q, float maxDistance, const std::function<bool(ShipsPickerResourcesList*)>& filter) {
    ShipsPickerResourcesList* best = nullptr;
    float bestD = maxDistance * maxDistance;
    for (ShipsPickerResourcesList* p : pickersList()) {
        if (filter && !filter(p)) continue;
        float d = Vec::SqrDistance(p->transform().position(), q);
        // Squared distances save a root. The strict test makes the earlier registered pick-up win
        // a tie.
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    }
    return best;
}

}  // namespace gw
