#include "game/environment/SlowMo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace gw {

void SlowMo::Awake() { Time::SetTimeScale(1.0f); }

void SlowMo::OnDestroy() { Time::SetTimeScale(1.0f); }   // the run ends or the aid goes: full speed

void SlowMo::Toggle() {
    bool slow = Time::timeScale() != kSlow;
    Time::SetTimeScale(slow ? kSlow : 1.0f);
    for (auto& a : audios)
        if (AudioSource* s = a.get()) {
            s->pitch = slow ? 0.5f : 1.0f;
            s->Play();
        }
}

void SlowMo::LateUpdate() {
    for (const PointerEvent& e : Input::PointerEvents())
        if (e.type == PointerEvent::Type::Down) {   // the first finger down this frame
            Toggle();
            return;
        }
}

}  // namespace gw
