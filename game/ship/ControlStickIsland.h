#pragma once
// ControlStickIsland: a stick whose wheel rests at one of two points (left or right) and
// may jump to the touch; while held it shows extra objects.
#include <vector>

#include "game/ship/ControlStick.h"

namespace gw {

class GameObject;

class ControlStickIsland : public ControlStick {
public:
    std::vector<Ref<GameObject>> objs_controlled;      // shown while the stick is held
    Ref<GameObject> leftPos, leftPosTop, rightPos, centerPos;   // anchors: their local positions bound the wheel
    bool centerControlOnPointerDown = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override { ControlStick::OnDrag(e); }
    void ResetState() override;
    void UpdateAngle(Vector2 screenPos, OperatingMode mode) override { ControlStick::UpdateAngle(screenPos, mode); }

private:
    void Release(float wheelX);
    void ShowControlled(bool show);
    void PlaceWheel(GameObject* anchor);
};

}  // namespace gw
