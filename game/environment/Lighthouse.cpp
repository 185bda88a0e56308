/*
 * Scaling the turn by frame time keeps its speed independent of the frame rate.
 */
#include "game/environment/Lighthouse.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void Lighthouse::LateUpdate() { transform().Rotate(Vector3(0.0f, kDegreesPerSecond * Time::deltaTime(), 0.0f)); }

}  // namespace gw
