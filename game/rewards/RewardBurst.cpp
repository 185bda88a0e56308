/*
 * Play rewinds the clock and switches the object on; Update drives scale and fade from one
 * progress value, then switches the object off.
 */
#include "game/rewards/RewardBurst.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace gw {

void RewardBurst::Play() {
    t_ = 0.0f;
    playing_ = true;
    gameObject().SetActive(true);
    SetEnabled(true);
}

void RewardBurst::Update() {
    if (!playing_) return;
    t_ += Time::unscaledDeltaTime();
    // A length of zero or less finishes on the first update instead of dividing by zero.
    const float k = seconds > 0.0f ? Mathf::Clamp01(t_ / seconds) : 1.0f;
    const float s = Mathf::Lerp(fromScale, toScale, k);
    transform().SetLocalScale(Vector3(s, s, 1.0f));
    if (Image* i = image.get()) i->color = Color(colour.r, colour.g, colour.b, colour.a * (1.0f - k));
    if (k >= 1.0f) {
        playing_ = false;
        gameObject().SetActive(false);
    }
}

}  // namespace gw
