/*
 * Update compares the ship's distance to the islands with last frame's answer and acts only when
 * it changes: a routine sends the gulls out, a plain loop calls them off.
 */
#include "game/environment/SeagullFlock.h"

#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"
#include "game/environment/BirdSeagull.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void SeagullFlock::Update() {
    GameObject* p = SceneInfo::player();
    if (!p) return;
    Vector3 at = p->transform().position();
    bool near = false;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
        float r = i->GetZoneRadius() + range;
        // Comparing squares saves a square root.
        if (Vec::HorizontalSqrDistance(at, i->transform().position()) < r * r) {
            near = true;
            break;
        }
    }
    if (near == near_) return;
    near_ = near;
    // Otherwise a fly-out still under way would go on launching gulls after the flock was sent
    // off.
    if (flyOut_) StopRoutine(flyOut_);
    flyOut_ = {};
    if (near) {
        flyOut_ = StartRoutine(FlyOut());
    } else {
        for (auto& b : birds)
            if (BirdSeagull* g = b.get()) g->EndFly();
    }
}

Routine SeagullFlock::FlyOut() {
    for (size_t i = 0; i < birds.size(); ++i) {
        if (BirdSeagull* g = birds[i].get()) g->StartFly();
        co_await Wait::Seconds(stagger);
    }
}

}  // namespace gw
