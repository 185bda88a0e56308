#pragma once
// SlideOnWater: rocks a ship or a floating thing on a wave that travels along the world's
// diagonal. Each frame, after movement, it samples the wave under its bow and its two stern
// corners and turns towards the slope they make (its heading is kept). Each object starts at
// its own point of the wave and rocks at its own pace, so a fleet never rocks in step.
// Put it on the part that may tilt (a ship's model holder), not on the body that steers.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class SlideOnWater : public Component {
public:
    float scale = 1.0f;              // wave length scale: larger, longer waves
    float timeScale = 1.0f;          // pace of the wave
    bool useUnscalledTime = false;   // rock in real time (through the pause)
    float ship_length = 2.0f;        // bow and stern points, units ahead and behind
    float ship_width = 1.0f;         // stern corners, units to each side
    float lerp_value = 0.7f;         // share of the way to the wave's slope each frame
    float water_scale = 1.0f;        // height of the wave the points feel
    float time = 0.0f;               // the object's own wave clock

    float GetWaterLevel(float x, float z) const;   // the wave height at a point (before water_scale)
    void ResetRotation(float angle);                // local rotation (0, angle, 0)
    void ResetPosition();                           // glide the local position to zero over 2 s of real time
    Quaternion TargetRotation() const;              // the rotation the wave asks for now
    // The three points the wave is felt at: the bow, and the stern's right and left corners,
    // each at the wave's height there times water_scale.
    void SamplePoints(Vector3& bow, Vector3& sternRight, Vector3& sternLeft) const;

    void Start() override;
    void LateUpdate() override;

private:
    Routine GlideHome();
};

}  // namespace gw
