/*
 * Tests the hit points against each group's own limit, so at 0.5 a group with limit 0.6 shows and
 * one with 0.3 does not.
 */
#include "game/combat/HPListenerObjects.h"

#include "engine/render/ParticleSystem.h"

namespace gw {

void HPListenerObjects::OnHPChanged(float h) {
    storedHP = h;
    for (auto& g : objectsGroups)
        if (g.obj) g.obj->SetActive(h <= g.maxHP);
}

// Leaves storedHP untouched, so Show can bring back the matching groups.
void HPListenerObjects::Hide() {
    for (auto& g : objectsGroups)
        if (g.obj) g.obj->SetActive(false);
}

void HPListenerObjects::Show() { OnHPChanged(storedHP); }

void HPListenerObjects::SetRealTime(bool x) {
    realTime = x;
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->settings.useUnscaledTime = x;
}

}  // namespace gw
