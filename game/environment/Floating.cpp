/*
 * The turn is added up frame by frame, while the height is computed afresh from fixed time.
 */
#include "game/environment/Floating.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Floating::Start() { start_ = transform().position(); }

void Floating::Update() {
    transform().Rotate(Vector3(0.0f, degreesPerSecond * Time::deltaTime(), 0.0f), true);
    float y = start_.y + amplitude * std::sin(static_cast<float>(Time::State().fixedTime) * Mathf::PI * frequency);
    // Writing back the starting x and z undoes any sideways move.
    transform().SetPosition(Vector3(start_.x, y, start_.z));
}

}  // namespace gw
