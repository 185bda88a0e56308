#pragma once
// BattleNearPlayer: the scene action that drives the battle counter: every hostile ship or
// tower that comes within joinRadius of the player's ship counts in (IncCounter) and counts
// out (DecCounter) when it sinks, is gone or falls back beyond leaveRadius, so the music
// does not flip at one distance. A teleport of the player ends the battle at once.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class BattleMusicPlayer;
class DamageReciever;

class BattleNearPlayer : public Component {
public:
    Ref<BattleMusicPlayer> counter;   // null: BattleMusicPlayer::main()
    float joinRadius = 150.0f;
    float leaveRadius = 220.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    size_t inBattle() const { return counted_.size(); }

private:
    std::vector<Ref<DamageReciever>> counted_;
    std::vector<Ref<DamageReciever>> next_;
    EventToken teleportToken_ = 0;
};

}  // namespace gw
