/*
 * Walks the zones in a circle, at most travelSpeed of them per frame, which spreads the distance
 * checks out: 30 zones at 1 per frame take 30 frames to go round.
 */
#include "game/monsters/RocksZoneSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/monsters/RocksZone.h"

namespace gw {

void RocksZoneSwitcher::Awake() {
    rocks.clear();
    for (RocksZone* z : gameObject().GetComponentsInChildren<RocksZone>(true)) rocks.push_back(z);
}

void RocksZoneSwitcher::Update() {
    GameObject* p = player.get();
    const int n = static_cast<int>(rocks.size());
    if (travelSpeed <= 0 || !p || n == 0) return;
    const Vector3 pos = p->transform().position();
    // The second bound keeps a travelSpeed above n from examining a zone twice in one frame.
    for (int k = 0; k < travelSpeed && k < n; ++k) {
        travelIndex %= n;
        RocksZone* z = rocks[static_cast<size_t>(travelIndex)].get();
        ++travelIndex;
        // The index has already moved on, so an empty reference does not hold up the walk.
        if (!z) continue;
        GameObject& go = z->gameObject();
        const float d2 = Vec::SqrDistance(go.transform().position(), pos);
        if (d2 <= radiusActive * radiusActive) {
            if (!go.activeSelf()) go.SetActive(true);
        } else if (d2 >= radiusInactive * radiusInactive) {
            if (go.activeSelf()) go.SetActive(false);
        }
    }
}

}  // namespace gw
