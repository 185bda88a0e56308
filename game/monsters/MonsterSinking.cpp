/*
 * Sinks a beaten monster over several frames with its colliders off, then destroys or hides it.
 */
#include "game/monsters/MonsterSinking.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace gw {

void MonsterSinking::OnEnable() {
    if (sinking_) return;
    for (auto& c : quiet_)
        if (c) c->SetEnabled(true);
    quiet_.clear();
}

void MonsterSinking::Sink() {
    if (sinking_ || !gameObject().activeInHierarchy()) return;
    sinking_ = true;
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>(true))
        if (c->enabled()) {
            c->SetEnabled(false);
            quiet_.push_back(c);
        }
    StartRoutine(Run());
}

Routine MonsterSinking::Run() {
    const Vector3 start = transform().position();
    for (float t = 0.0f; t < sinkTime; t += Time::deltaTime()) {
        const float k = Mathf::Clamp01(t / sinkTime);
        // The square makes the descent start slowly: halfway through the time, a depth of 12 has
        // given only 3 units.
        transform().SetPosition(start - Vector3(0.0f, depth * k * k, 0.0f));
        co_await Wait::Frame();
    }
    // Cleared before hiding, because OnEnable restores the colliders only when no sinking is under
    // way.
    sinking_ = false;
    onSunk.Raise();
    if (destroyWhenSunk) {
        Destroy(&gameObject());
    } else {
        transform().SetPosition(start);
        gameObject().SetActive(false);
    }
}

}  // namespace gw
