/*
 * Lays the weights end to end as ranges, then on each enabling draws a number up to their sum and
 * activates the objects whose range holds it.
 */
#include "game/ui/ShowRandomChild.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace gw {

void ShowRandomChild::Recompute() {
    float total = 0.0f;
    for (Group& g : objects) {
        g.minProb = total;
        total += g.prob;
        g.maxProb = total;
    }
    totalProb = total;
}

void ShowRandomChild::Awake() {
    // Ranges already computed by an earlier Recompute are kept.
    if (totalProb < 0.0f) Recompute();
}

void ShowRandomChild::OnEnable() { ShowFor(Random::Range(0.0f, totalProb)); }

void ShowRandomChild::ShowFor(float r) {
    for (Group& g : objects)
        if (GameObject* o = g.obj.get()) o->SetActive(g.minProb <= r && r <= g.maxProb);
}

}  // namespace gw
