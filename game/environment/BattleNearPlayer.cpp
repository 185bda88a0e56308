/*
 * Rebuilds the set of nearby living enemies each frame and passes the change in its size to the
 * battle counter. counted_ is last frame's set and next_ the new one; they swap at the end.
 */
#include "game/environment/BattleNearPlayer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/environment/BattleMusicPlayer.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void BattleNearPlayer::OnEnable() {
    teleportToken_ = SceneInfo::onPlayerTeleported().Subscribe([this] {
        // Cleared along with the counter, so these enemies are not counted out a second time.
        counted_.clear();
        if (BattleMusicPlayer* c = counter ? counter.get() : BattleMusicPlayer::main()) c->ForceResetCounter();
    });
}

void BattleNearPlayer::OnDisable() {
    SceneInfo::onPlayerTeleported().Unsubscribe(teleportToken_);
    counted_.clear();
}

void BattleNearPlayer::Update() {
    BattleMusicPlayer* c = counter ? counter.get() : BattleMusicPlayer::main();
    GameObject* player = SceneInfo::player();
    if (!c) return;
    next_.clear();
    // Without a player next_ stays empty, and everyone counted so far counts out.
    if (player) {
        Vector3 p = player->transform().position();
        const float join2 = joinRadius * joinRadius, leave2 = leaveRadius * leaveRadius;
        for (DamageReciever* e : DamageReciever::FindEnemies(IslandCapturable::PlayersFaction())) {
            if (!e->IsAlive()) continue;
            float d2 = Vec::HorizontalSqrDistance(p, e->transform().position());
            if (d2 > leave2) continue;
            bool was = std::any_of(counted_.begin(), counted_.end(), [e](const Ref<DamageReciever>& r) { return r.get() == e; });
            // With the default radii an enemy at 180 stays if already counted but does not join.
            if (was || d2 <= join2) next_.emplace_back(e);
        }
    }
    // A reset elsewhere (the player's death) emptied the counter: count again from nothing.
    if (c->counter < static_cast<int32_t>(counted_.size())) counted_.clear();
    // Only sizes matter: 3 before and 5 now gives two increments, while one leaving as another
    // joins gives none. Refs to destroyed enemies still add to before, which is how they count
    // out.
    size_t before = counted_.size();
    for (size_t i = before; i < next_.size(); ++i) c->IncCounter();
    for (size_t i = next_.size(); i < before; ++i) c->DecCounter();
    counted_.swap(next_);
}

}  // namespace gw
